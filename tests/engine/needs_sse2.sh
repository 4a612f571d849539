#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A 32-bit x86 program of the project, on a processor without SSE2, says so
# and stops, before any SSE2 instruction runs; with SSE2 it computes.
# qemu-i386 gives the processor models (and does not trap SSE2 itself, so
# only the check can stop the program).
#
#   needs_sse2.sh QEMU_I386 SYSROOT PROBE
set -euo pipefail
qemu="$1" sysroot="$2" probe="$3"
message="esplora-mandelbrot: questo programma richiede un processore con SSE2"

status=0
out="$("$qemu" -L "$sysroot" -cpu pentium3 "$probe" 2>&1)" || status=$?
if [ "$status" -ne 1 ] || [ "$out" != "$message" ]; then
  echo "on a Pentium III: exit $status, printed: $out" >&2
  exit 1
fi

status=0
out="$("$qemu" -L "$sysroot" -cpu pentium3,+sse2 "$probe" 2>&1)" || status=$?
if [ "$status" -ne 0 ] || [[ "$out" == *"$message"* ]]; then
  echo "on a Pentium III with SSE2: exit $status, printed: $out" >&2
  exit 1
fi
echo "without SSE2: \"$message\"; with SSE2: $out"
