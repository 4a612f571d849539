#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project with hostile CXXFLAGS in the environment, as a
# distribution's build might pass them, and checks that every source file of
# the program is still compiled with -ffp-contract=off and -fno-fast-math
# after all of them: the pictures depend on every product and sum being
# rounded on its own.
#
#   flags_last.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

CXXFLAGS="-Ofast -ffast-math -ffp-contract=fast" cmake -S "$source_dir" -B "$work" -G Ninja \
  -DESPLORA_BUILD_UI=OFF -DESPLORA_BUILD_TESTS=OFF -DESPLORA_BUILD_BENCH=OFF -DESPLORA_BUILD_PACKAGE=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" || { cat "$work/configure.log" >&2; fail "configure"; }

checked=0
while IFS= read -r line; do
  read -r -a words <<<"${line#*\"command\": \"}"
  contract= math= file=
  for word in "${words[@]}"; do
    case $word in
      -ffp-contract=*) contract=$word ;;
      -ffast-math | -Ofast | -fno-fast-math) math=$word ;;
    esac
    file=$word
  done
  file=${file%\",}
  [ "$contract" = -ffp-contract=off ] || fail "$file is compiled with $contract last"
  [ "$math" = -fno-fast-math ] || fail "$file is compiled with $math last"
  checked=$((checked + 1))
done < <(grep '"command":' "$work/compile_commands.json")
[ "$checked" -ge 10 ] || fail "only $checked compile commands found"
echo "$checked files compiled with -ffp-contract=off and -fno-fast-math after the environment's flags"
