#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it the way a user's
# system meets it, without installing it: Debian's lints, the desktop entry
# and the AppStream metadata, the files and dependencies it holds, and the
# extracted program opening and drawing in an X server.
#
#   check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd) id=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] || [ -z "${PACKAGE_CHECK_IN_X:-}" ]; then
  exec env PACKAGE_CHECK_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
wanted_name=esplora-mandelbrot_${version}_$(dpkg --print-architecture).deb
[ "$(basename "$deb")" = "$wanted_name" ] || fail "package named $(basename "$deb"), not $wanted_name"
echo "made $wanted_name"

lintian --fail-on error --info "$deb" || fail "lintian found errors"
echo "lintian: no errors"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
icons=usr/share/icons/hicolor
for file in usr/bin/esplora-mandelbrot usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  $icons/scalable/apps/$id.svg usr/share/man/man1/esplora-mandelbrot.1.gz \
  usr/share/doc/esplora-mandelbrot/copyright usr/share/doc/esplora-mandelbrot/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
[ -x "$root/usr/bin/esplora-mandelbrot" ] || fail "the program is not executable"
for size in 16 32 48 64 128 256; do
  png=$root/$icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$png")"
done
[ "$(compare -metric AE "$source_dir/ui/esplora-mandelbrot.xpm" "$root/$icons/16x16/apps/$id.png" null: 2>&1)" = 0 ] ||
  fail "the 16x16 icon differs from the window's icon"
echo "files: the program, desktop entry, metadata, man page, copyright, changelog and icons at every size"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=esplora-mandelbrot" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry starts another command"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
# The whole tree too: the metadata's desktop entry must be there.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$newest_release" = "$version" ] || fail "the metadata's newest release is $newest_release, the package's $version"
changelog_version=$(zcat "$root/usr/share/doc/esplora-mandelbrot/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's version is $changelog_version, the package's $version"

# Depends: the libraries dpkg-shlibdeps found, the fonts and xdg-open, and
# nothing that only the build needs.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libstdc++6 fonts-liberation fonts-dejavu-core fonts-urw-base35 xdg-utils; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package"
done
[[ "$depends" =~ -dev|cmake|ninja|g\+\+|clang|xvfb|xdotool|imagemagick ]] && fail "Depends names a build tool or library"

# The extracted program opens its window and draws on a click on
# "Mandelbrot", writing uffa.bmp in its current folder.
mkdir "$work/run"
cd "$work/run"
"$root/usr/bin/esplora-mandelbrot" 2>"$work/program.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Esplora la curva di Mandelbrot") ||
  { cat "$work/program.log" >&2; fail "no window"; }
wid=${wid%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Docks and task bars match the window to its desktop entry by its class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
xdotool search --class "^${wm_class}\$" | grep -qx "$wid" || fail "the window's class is not the desktop entry's $wm_class"
sleep 0.5
[ ! -e uffa.bmp ] || fail "uffa.bmp written before any render"
xdotool mousemove $((X + 652)) $((Y + 16)) click 1
for _ in $(seq 200); do
  [ -e uffa.bmp ] && break
  sleep 0.05
done
sleep 0.3
[ -e uffa.bmp ] || { cat "$work/program.log" >&2; fail "no uffa.bmp after a click on Mandelbrot"; }
kill -0 "$pid" || fail "the program died"
[ "$(head -c 2 uffa.bmp)" = BM ] || fail "uffa.bmp is not a bitmap"
[ "$(identify -format '%wx%h' uffa.bmp)" = 223x223 ] || fail "uffa.bmp is $(identify -format '%wx%h' uffa.bmp) pixels"
colours=$(identify -format '%k' uffa.bmp)
[ "$colours" -gt 16 ] || fail "uffa.bmp holds only $colours colours"
echo "the extracted program opened and wrote uffa.bmp ($colours colours)"
