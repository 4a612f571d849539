#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The other-processor stages judge ctest's log with scripts/ctest-verdict:
# it must name every test that did not pass, a skipped one among them
# (ctest itself exits 0 on a skip), and no other. Checked on ctest's own logs
# of a few gtest cases that pass, skip, fail, crash and hang.
#
#   ctest_verdict.sh SOURCE_DIR CMAKE CTEST
set -euo pipefail
source_dir=$(cd "$1" && pwd)
cmake=$2 ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
verdict=$source_dir/scripts/ctest-verdict

"$cmake" -S "$source_dir/tests/scripts/verdict_cases" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configure"; }
"$cmake" --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "build"; }

# run LOG [ctest's options]: ctest's log of the cases, whatever it exits with.
run() {
  local log=$work/$1
  shift
  (cd "$work/build" && "$ctest" "$@" >"$log" 2>&1) || true
  grep -qE '^ *[0-9]+/[0-9]+ Test +#' "$log" || { cat "$log" >&2; fail "ctest ran no case"; }
}
# expect LOG NAMED: the verdict names exactly NAMED, one a line, in any order.
expect() {
  local named
  named=$("$verdict" "$work/$1" | sort)
  [ "$named" = "$2" ] || fail "on $1 the verdict names [$named], not [$2]; the log:
$(cat "$work/$1")"
}

run all.log -j 8
expect all.log "Case/Each.SkipsWhenAsked/4-byte object <01-00 00-00> (Skipped)
Verdict.Crashes (Exception:)
Verdict.Fails (Failed)
Verdict.Hangs (Timeout)
Verdict.IsSkipped (Skipped)"
run skipped.log -R 'Passes|IsSkipped'
grep -q '\*\*\*Skipped' "$work/skipped.log" || fail "ctest's log of a skipped case has no ***Skipped line"
expect skipped.log "Verdict.IsSkipped (Skipped)"
run passed.log -R 'Passes|<00-00 00-00>'
expect passed.log ""
echo "the verdict names the skipped, failed, crashed and timed-out cases of ctest's log, and no passed one"
