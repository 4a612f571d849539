#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in an X server, acts on it as a user would with
# xdotool, and checks uffa.bmp and a screenshot of the two left panels
# against the same actions replayed without a display. The screenshot also
# shows a button's face colour, and in the zoom scenario the colour list
# showing "Verde acqua" from its beginning.
#
#   end_to_end.sh PROGRAM REPLAY SCENARIO      (SCENARIO: mandelbrot | zoom)
set -euo pipefail
program=$1 replay=$2 scenario=$3
differing_pixels=$(dirname "$0")/../support/differing_pixels.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${E2E_IN_X:-}" ]; then
  exec env E2E_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/real" "$work/expected"

cd "$work/real"
"$program" 2>"$work/program.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Esplora la curva di Mandelbrot")
wid=${wid%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X, Y: the window's interior
sleep 0.5

at() { xdotool mousemove $((X + $1)) $((Y + $2)); }
click() { at "$1" "$2"; xdotool click 1; }
# Waits for uffa.bmp to appear or change after an action: each write
# renames a new file into place, so its inode changes.
stamp() { stat -c %i.%Y.%s "$work/real/uffa.bmp" 2>/dev/null || echo none; }
wait_picture() {
  local before=$1
  for _ in $(seq 200); do
    [ "$(stamp)" != "$before" ] && { sleep 0.3; return 0; }
    sleep 0.05
  done
  echo "no new uffa.bmp" >&2
  return 1
}
# Chooses item N of a list by focusing its field and stepping down to it.
choose() {
  click "$1" "$2"
  for _ in $(seq 0 "$3"); do xdotool key Down; done
}

case $scenario in
  mandelbrot)
    choose 640 98 5    # Combo1: "Oro"
    choose 640 130 0   # Combo2: "2-D"
    before=$(stamp); click 652 16; wait_picture "$before"
    replay_args=(colour 5 aspect 0 mandelbrot)
    ;;
  zoom)
    choose 640 98 1    # Combo1: "Verde"
    xdotool key Tab; sleep 0.3   # the field without the focus and its cursor
    import -window root "$work/verde.png"
    click 640 98; for _ in 1 2 3 4 5; do xdotool key Down; done   # on to "Verde acqua"
    before=$(stamp); click 652 16; wait_picture "$before"
    # Drag from panel pixel (50, 60) to (100, 80): the panel's interior lies
    # 2 pixels inside its border.
    at 52 62; xdotool mousedown 1; at 70 70; at 90 78; at 102 82; xdotool mouseup 1
    before=$(stamp); click 652 60; wait_picture "$before"   # "Ingrandisci Mandelbrot"
    # And again inside the new view, dragging up and to the left.
    at 182 152; xdotool mousedown 1; at 150 120; at 122 102; xdotool mouseup 1
    before=$(stamp); click 652 60; wait_picture "$before"
    replay_args=(colour 6 mandelbrot drag 50 60 100 80 zoom drag 180 150 120 100 zoom)
    ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac

import -window root "$work/screen.png"
(cd "$work/expected" && "$replay" "${replay_args[@]}")

cmp "$work/real/uffa.bmp" "$work/expected/uffa.bmp"
echo "uffa.bmp matches the replayed picture"

# The view panel's interior, less the rows the live panel covers, and the
# live panel's whole interior, must both show the picture.
differs() {  # differs SCREEN_X SCREEN_Y W H  -> number of differing pixels
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage "$work/shown.png"
  convert "$work/expected/uffa.bmp" -crop "$3x$4+0+0" +repage "$work/wanted.png"
  "$differing_pixels" "$work/shown.png" "$work/wanted.png"
}
view=$(differs $((X + 2)) $((Y + 2)) 223 222)
live=$(differs $((X + 2)) $((Y + 226)) 223 223)
echo "differing pixels: view panel $view, live panel $live"
[ "$view" = 0 ] && [ "$live" = 0 ] || { echo "the panels do not show the picture" >&2; exit 1; }

# "Espandi", at rest: inside its 2-pixel edge the face colour covers all but
# the caption.
face=$(convert "$work/screen.png" -crop "69x29+$((X + 618))+$((Y + 146))" +repage -format %c histogram:info:- |
  sort -rn | sed -n 1p)
echo "most common colour of the Espandi face: $face"
case $face in *"(255,224,192)"*) ;; *) echo "the face does not show its colour" >&2; exit 1 ;; esac
[ "${face%%:*}" -gt $((69 * 29 * 7 / 10)) ] || { echo "the face colour covers too little of the face" >&2; exit 1; }

if [ "$scenario" = zoom ]; then
  # The colour list's field, left of its arrow: "Verde acqua" begins with
  # the "Ve" that "Verde" begins with, and runs on to the field's edge.
  field() { convert "$1" -crop "$2x14+$((X + 619))+$((Y + 91))" +repage "$3"; }
  field "$work/verde.png" 16 "$work/ve_verde.png"
  field "$work/screen.png" 16 "$work/ve_verde_acqua.png"
  field "$work/verde.png" 50 "$work/verde_field.png"
  field "$work/screen.png" 50 "$work/verde_acqua_field.png"
  ve=$("$differing_pixels" "$work/ve_verde.png" "$work/ve_verde_acqua.png")
  whole=$("$differing_pixels" "$work/verde_field.png" "$work/verde_acqua_field.png")
  echo "differing pixels in the field's first letters: $ve; in the whole field: $whole"
  [ "$ve" = 0 ] || { echo "\"Verde acqua\" does not begin with \"Ve\"" >&2; exit 1; }
  [ "$whole" != 0 ] || { echo "the field shows \"Verde\", not \"Verde acqua\"" >&2; exit 1; }
fi
