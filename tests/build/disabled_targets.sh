#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A builder who leaves out some of the kernel's targets, as a distribution
# does with Highway's HWY_DISABLED_TARGETS, leaves out those and no others:
# the kernel's own list of targets still holds. One vector target of the
# project's own build goes by the compiler flags, another by the CMake
# setting, and the kernel built so must have every other target of the
# project's own build, the portable one among them.
# A cross build is built again with its own toolchain file.
#
#   disabled_targets.sh SOURCE_DIR ENGINE_LIBRARY [TOOLCHAIN_FILE]
set -euo pipefail
source_dir=$(cd "$1" && pwd)
own_library=$2
toolchain=()
[ -z "${3:-}" ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The targets a build of the kernel holds, by name.
targets_of() {
  nm -C "$1" | sed -n 's/.* esplora::N_\([A-Z0-9_]*\)::IterateLanes(.*/\1/p' | sort -u
}
own=$(targets_of "$own_library")
[ -n "$own" ] || fail "no target of the kernel in $own_library"
grep -qxE 'EMU128|SCALAR' <<<"$own" || fail "the project's own build lacks the portable target: $(echo $own)"
vector=($(grep -vxE 'EMU128|SCALAR' <<<"$own" || true))
if [ ${#vector[@]} -lt 2 ]; then
  echo "only $(echo $own) built here: no two vector targets to leave out"
  exit 0
fi
by_flags=${vector[0]} by_setting=${vector[1]}

CXXFLAGS="-DHWY_DISABLED_TARGETS=HWY_$by_flags" cmake -S "$source_dir" -B "$work" -G Ninja \
  "${toolchain[@]}" -DHWY_DISABLED_TARGETS="HWY_$by_setting" -DESPLORA_BUILD_UI=OFF -DESPLORA_BUILD_TESTS=OFF \
  -DESPLORA_BUILD_BENCH=OFF -DESPLORA_BUILD_PACKAGE=OFF >"$work/configure.log" ||
  { cat "$work/configure.log" >&2; fail "configure"; }
object=engine/CMakeFiles/engine.dir/kernel_lanes.cpp.o
cmake --build "$work" --target "$object" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log" >&2; fail "build"; }
left=$(targets_of "$work/$object")
wanted=$(grep -vxE "$by_flags|$by_setting" <<<"$own")
[ "$left" = "$wanted" ] ||
  fail "leaving out $by_flags by the flags and $by_setting by the setting built $(echo $left), not $(echo $wanted)"
echo "built $(echo $own); leaving out $by_flags by the flags and $by_setting by the setting leaves $(echo $left)"
