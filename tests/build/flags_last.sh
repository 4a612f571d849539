#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the project with CXXFLAGS in the environment, as a
# distribution's build passes them, and checks that every source file of the
# program is compiled with -ffp-contract=off and -fno-fast-math after all of
# them: the compiler takes the last of each, so no flag of the environment
# can change how a product or sum is rounded, and the pictures depend on it.
# The environment's flag here is a harmless marker, whose place on each line
# stands for any flag the environment might pass.
#
#   flags_last.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
marker=-DESPLORA_FLAG_FROM_THE_ENVIRONMENT

CXXFLAGS="$marker" cmake -S "$source_dir" -B "$work" -G Ninja \
  -DESPLORA_BUILD_UI=OFF -DESPLORA_BUILD_TESTS=OFF -DESPLORA_BUILD_BENCH=OFF -DESPLORA_BUILD_PACKAGE=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$work/configure.log" || { cat "$work/configure.log" >&2; fail "configure"; }

checked=0
while IFS= read -r line; do
  read -r -a words <<<"${line#*\"command\": \"}"
  environment=-1 contract=-1 math=-1 file=
  for at in "${!words[@]}"; do
    case ${words[$at]} in
      "$marker") environment=$at ;;
      -ffp-contract=off) contract=$at ;;
      -fno-fast-math) math=$at ;;
    esac
    file=${words[$at]}
  done
  file=${file%\",}
  [ "$environment" -ge 0 ] || fail "$file is compiled without the environment's flags"
  [ "$contract" -gt "$environment" ] || fail "$file is compiled without -ffp-contract=off after the environment's flags"
  [ "$math" -gt "$environment" ] || fail "$file is compiled without -fno-fast-math after the environment's flags"
  checked=$((checked + 1))
done < <(grep '"command":' "$work/compile_commands.json")
[ "$checked" -ge 10 ] || fail "only $checked compile commands found"
echo "$checked files compiled with -ffp-contract=off and -fno-fast-math after the environment's flags"
