# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the window's 16 x 16 XPM icon as a scalable SVG, pixel for pixel:
# the menu, the dock and the title bar then show one picture at any size.
#
#   cmake -DXPM=icon.xpm -DSVG=icon.svg -P xpm_to_svg.cmake
file(STRINGS ${XPM} lines REGEX "^\"")
list(POP_FRONT lines header)
string(REGEX MATCH "^\"([0-9]+) ([0-9]+) ([0-9]+) 1\"" _ "${header}")
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
set(colours ${CMAKE_MATCH_3})
if(NOT width OR NOT colours)
  message(FATAL_ERROR "${XPM}: not a one-character-per-pixel XPM")
endif()

set(entries "")
foreach(c RANGE 1 ${colours})
  list(POP_FRONT lines entry)
  list(APPEND entries "${entry}")
endforeach()

# Each colour's pixels as one path of runs along the rows.
set(paths "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^\"(.) c (#[0-9A-Fa-f]+)\"" _ "${entry}")
  set(key "${CMAKE_MATCH_1}")
  set(fill "${CMAKE_MATCH_2}")
  if(NOT fill)
    message(FATAL_ERROR "${XPM}: colour ${entry} is not #RRGGBB")
  endif()
  set(d "")
  set(y 0)
  foreach(row IN LISTS lines)
    string(SUBSTRING "${row}" 1 ${width} pixels)
    set(x 0)
    set(run 0)
    while(x LESS_EQUAL width)
      set(pixel "")
      if(x LESS width)
        string(SUBSTRING "${pixels}" ${x} 1 pixel)
      endif()
      if(pixel STREQUAL key)
        math(EXPR run "${run} + 1")
      elseif(run GREATER 0)
        math(EXPR start "${x} - ${run}")
        string(APPEND d "M${start} ${y}h${run}v1h-${run}z")
        set(run 0)
      endif()
      math(EXPR x "${x} + 1")
    endwhile()
    math(EXPR y "${y} + 1")
  endforeach()
  if(d)
    string(APPEND paths "  <path fill=\"${fill}\" d=\"${d}\"/>\n")
  endif()
endforeach()

file(WRITE ${SVG} "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 ${width} ${height}\" shape-rendering=\"crispEdges\">
  <title>Esplora Mandelbrot</title>
${paths}</svg>
")
