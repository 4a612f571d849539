#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a few hundred random clicks, drags (some ending outside the window),
# list choices and hover moves at the running program in a real X server,
# for a bounded time. The program must stay alive, still answer, and leave a
# valid uffa.bmp.
#
#   soak.sh PROGRAM [ACTIONS] [SECONDS]
set -euo pipefail
program=$1 actions=${2:-300} seconds=${3:-90}

if [ -z "${DISPLAY:-}" ] || [ -z "${SOAK_IN_X:-}" ]; then
  exec env SOAK_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" 2>"$work/program.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Esplora la curva di Mandelbrot")
wid=${wid%%$'\n'*}
eval "$(xdotool getwindowgeometry --shell "$wid")"

RANDOM=20261222
at() { xdotool mousemove $((X + $1)) $((Y + $2)); }
anywhere() { echo $((RANDOM % 820 - 60)) $((RANDOM % 620 - 60)); }  # past every edge too
end=$((SECONDS + seconds))
done_actions=0
while [ $done_actions -lt "$actions" ] && [ $SECONDS -lt "$end" ]; do
  case $((RANDOM % 10)) in
    0) at 652 16; xdotool click 1 ;;                          # Mandelbrot
    1) at 652 60; xdotool click 1 ;;                          # Ingrandisci Mandelbrot
    2) [ $((RANDOM % 4)) = 0 ] && { at 652 160; xdotool click 1; } ;;  # Espandi, now and then
    3) at 640 98; xdotool click 1; for _ in $(seq $((RANDOM % 9))); do xdotool key Down; done ;;
    4) at 640 130; xdotool click 1; xdotool key $([ $((RANDOM % 2)) = 0 ] && echo Down || echo Up) ;;
    5) at 640 98; xdotool click 1; xdotool type --delay 1 "x$RANDOM"; xdotool key Return ;;
    6|7) at $((RANDOM % 223 + 2)) $((RANDOM % 220 + 2)); xdotool mousedown $((RANDOM % 3 + 1))
         read -r dx dy < <(anywhere); at "$dx" "$dy"; read -r dx dy < <(anywhere); at "$dx" "$dy"
         xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true ;;
    8|9) read -r hx hy < <(anywhere); at "$hx" "$hy" ;;        # hover anywhere
  esac
  done_actions=$((done_actions + 1))
  kill -0 "$pid" || { echo "the program died after $done_actions actions" >&2; cat "$work/program.log" >&2; exit 1; }
done
echo "played $done_actions actions in $SECONDS s"

# Still answering: a last "Mandelbrot" must write a new picture.
before=$(stat -c %i "$work/uffa.bmp" 2>/dev/null || echo none)
at 652 16; xdotool click 1
for _ in $(seq 200); do
  [ "$(stat -c %i "$work/uffa.bmp" 2>/dev/null || echo none)" != "$before" ] && break
  sleep 0.05
done
sleep 0.3
[ "$(stat -c %i "$work/uffa.bmp")" != "$before" ] || { echo "no answer to a last click" >&2; exit 1; }
kill -0 "$pid"

size=$(stat -c %s "$work/uffa.bmp")
[ "$size" = 149910 ] || { echo "uffa.bmp has $size bytes" >&2; exit 1; }
[ "$(head -c 2 "$work/uffa.bmp")" = BM ] || { echo "uffa.bmp is not a bitmap" >&2; exit 1; }
identify "$work/uffa.bmp"
echo "alive, answering, uffa.bmp valid"
