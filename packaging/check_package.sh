#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build tree into a scratch root under /usr, as the Debian
# package does, and checks what a user's desktop meets there: the desktop
# entry and the AppStream metadata, the icons, the man page, the version,
# and the installed program opening and drawing in an X server under the
# window class its desktop entry names. (The .deb itself is checked by
# scripts/check-debian.)
#
#   check_package.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$(cd "$1" && pwd) id=$2 version=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
differing_pixels=$source_dir/tests/support/differing_pixels.sh

if [ -z "${DISPLAY:-}" ] || [ -z "${PACKAGE_CHECK_IN_X:-}" ]; then
  exec env PACKAGE_CHECK_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
icons=usr/share/icons/hicolor
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
for file in usr/bin/esplora-mandelbrot usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  $icons/scalable/apps/$id.svg usr/share/man/man1/esplora-mandelbrot.1.gz; do
  [ -f "$root/$file" ] || fail "the install lacks /$file"
done
[ -x "$root/usr/bin/esplora-mandelbrot" ] || fail "the program is not executable"
# One drawing: every icon is the window's 16 x 16 picture, each of its
# pixels a square of the icon's size over 16.
window_icon=$source_dir/ui/esplora-mandelbrot.xpm
for size in 16 32 48 64 128 256; do
  png=$root/$icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$png")"
  convert "$window_icon" -scale "${size}x${size}" "$work/window_$size.png"
  differing=$("$differing_pixels" "$work/window_$size.png" "$png")
  [ "$differing" = 0 ] || fail "$differing pixels of the ${size}x${size} icon differ from the window's icon"
done
rsvg-convert --width 16 --height 16 --output "$work/scalable_16.png" "$root/$icons/scalable/apps/$id.svg"
differing=$("$differing_pixels" "$window_icon" "$work/scalable_16.png")
[ "$differing" = 0 ] || fail "$differing pixels of the scalable icon drawn at 16 px differ from the window's icon"
echo "files: the program, desktop entry, metadata, man page and icons at every size"

# Debian 12's desktop-file-validate (0.26) predates SingleMainWindow, a key
# of the entry format's version 1.5, and rejects it; lintian knows it.
grep -v '^SingleMainWindow=' "$desktop" >"$work/$id.desktop"
desktop-file-validate "$work/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=esplora-mandelbrot" "$desktop" || fail "the desktop entry starts another command"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "StartupNotify=true" "$desktop" || fail "the desktop entry does not ask for startup notification"
grep -qx "SingleMainWindow=true" "$desktop" || fail "the desktop entry does not say the program has one window"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
# The whole tree too: the metadata's desktop entry must be there.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# The screenshot the metadata shows is the README's, as scripts/screenshot
# makes it.
screenshot=$(sed -n 's|.*<image type="source">\(.*\)</image>.*|\1|p' "$metainfo")
[ "${screenshot##*/raw/main/}" = docs/screenshot.png ] || fail "the metadata's screenshot is $screenshot"
grep -qF '](docs/screenshot.png)' "$source_dir/README.md" || fail "the README shows another screenshot"
grep -q '<url type="bugtracker">https://' "$metainfo" || fail "the metadata names no bug tracker"

# One version: the metadata's newest release, the man page's and the Debian
# changelog's upstream version are the build's.
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "the metadata's newest release is $newest_release, the build's $version"
zcat "$root/usr/share/man/man1/esplora-mandelbrot.1.gz" | head -n 1 | grep -qF "\"esplora-mandelbrot $version\"" ||
  fail "the man page names another version: $(zcat "$root/usr/share/man/man1/esplora-mandelbrot.1.gz" | head -n 1)"
if [ -f "$source_dir/debian/changelog" ]; then
  debian_version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
  [ "${debian_version%-*}" = "$version" ] || fail "debian/changelog's version is $debian_version, the build's $version"
  echo "version $version: the metadata's, the man page's and debian/changelog's"
else
  echo "version $version: the metadata's and the man page's (no debian/ in this tree)"
fi

# The installed program opens its window and draws on a click on
# "Mandelbrot", writing uffa.bmp in its current folder.
mkdir "$work/run"
cd "$work/run"
"$root/usr/bin/esplora-mandelbrot" 2>"$work/program.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Esplora la curva di Mandelbrot") ||
  { cat "$work/program.log" >&2; fail "no window"; }
wid=${wid%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Docks and task bars match the window to its desktop entry by its class,
# and some of them compare case and all.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
window_class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$window_class" = "$wm_class" ] || fail "the window's class is \"$window_class\", the desktop entry's \"$wm_class\""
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
echo "the installed program opened as class \"$window_class\" and wrote uffa.bmp ($colours colours)"
