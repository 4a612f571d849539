#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Openbox in an X server. Openbox offers a
# maximise button and a title-bar double-click in spite of the window's
# hints: both must leave the window at its size and place. A plain X client
# gets the same clicks first, to show that they do maximise a window.
#
#   maximise_under_wm.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${DISPLAY:-}" ] || [ -z "${E2E_IN_X:-}" ]; then
  exec env E2E_IN_X=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

place() { xdotool getwindowgeometry "$1" | tail -n +2 | tr -s ' ' | tr '\n' ' '; }
# The place once the window manager and the window have both answered: the
# same on two looks 0.3 s apart, waiting up to 6 s.
settled_place() {
  local last now
  last=$(place "$1")
  for _ in $(seq 20); do
    sleep 0.3
    now=$(place "$1")
    [ "$now" = "$last" ] && break
    last=$now
  done
  echo "$now"
}
# Openbox's default title bar: its maximise button's centre lies 28 pixels
# left of the window's right edge, 10 above its interior.
click_maximise() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" -- $((WIDTH - 28)) -10 click 1
  sleep 0.3
}
double_click_title() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" -- $((WIDTH / 2)) -10 click --repeat 2 --delay 80 1
  sleep 0.3
}

xlogo -geometry 300x200 2>/dev/null &
pids+=($!)
logo=$(timeout 20 xdotool search --sync --onlyvisible --class xlogo | head -n 1)
sleep 0.5
plain=$(place "$logo")
click_maximise "$logo"
maximised=$(settled_place "$logo")
[ "$maximised" != "$plain" ] || { echo "the maximise button did not maximise xlogo: $plain" >&2; exit 1; }
double_click_title "$logo"
[ "$(settled_place "$logo")" = "$plain" ] || { echo "a title-bar double-click did not restore xlogo" >&2; exit 1; }
kill "${pids[1]}"

cd "$work"
"$program" 2>"$work/program.log" &
pids+=($!)
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Esplora la curva di Mandelbrot" | head -n 1)
sleep 0.5
before=$(place "$wid")
echo "window: $before"
case $before in *"Geometry: 694x495"*) ;; *) echo "unexpected size" >&2; exit 1 ;; esac

click_maximise "$wid"
after=$(settled_place "$wid")
echo "after the maximise button: $after"
[ "$after" = "$before" ] || { echo "the maximise button moved or resized the window" >&2; exit 1; }

double_click_title "$wid"
after=$(settled_place "$wid")
echo "after a title-bar double-click: $after"
[ "$after" = "$before" ] || { echo "a title-bar double-click moved or resized the window" >&2; exit 1; }
