#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A build with the window turned off and nothing else, as on a machine that
# only checks the engine: it configures and builds without the window's
# parts (nor the package's files, which go with the program), and every test
# it has passes, none skipped.
#
#   without_the_window.sh SOURCE_DIR GENERATOR BUILD_TYPE BENCH CMAKE CTEST
set -euo pipefail
source_dir=$(cd "$1" && pwd)
generator=$2 build_type=$3 bench=$4 cmake=$5 ctest=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The benchmark as the tree running this has it: its library may be missing.
"$cmake" -S "$source_dir" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE="$build_type" \
  -DESPLORA_BUILD_UI=OFF -DESPLORA_BUILD_BENCH="$bench" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configure"; }
"$cmake" --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; fail "build"; }
(cd "$work/build" && "$ctest" -j "$(nproc)" --output-on-failure >"$work/test.log" 2>&1) ||
  { tail -n 80 "$work/test.log" >&2; fail "ctest"; }
not_passed=$("$source_dir/scripts/ctest-verdict" "$work/test.log")
[ -z "$not_passed" ] || fail "tests that did not pass: $not_passed"
echo "without the window: $(grep -E 'tests passed' "$work/test.log")"
