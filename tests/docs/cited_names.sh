#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the documents true to the code: every file, name and test that
# docs/algorithms.md and docs/map.md cite must exist in the tree. Names each
# citation that does not, with its document and line, and fails if there is
# one.
#
# What is checked: the text between single backticks, outside fenced code
# blocks (a span may run onto the next line), sorted by its shape:
#   - a test: `Suite.Name`, `Suite.*`, either with a `/Param` after it, both
#     parts starting with a capital. Suite.Name must be declared in tests/ by
#     TEST, TEST_F, TEST_P, TYPED_TEST or TYPED_TEST_P; Suite.* needs one test
#     of the suite; Param must be a quoted string in tests/ (the name an
#     instantiation gives its parameter).
#   - a path: letters, digits and . _ - with a slash: it must exist under the
#     source directory.
#   - a file name or a CTest test: name.ext, the part after the dot in lower
#     case: a file of that name must exist in the tree, or the text must
#     appear in the code (uffa.bmp, which the program writes as it runs;
#     build.flags_last, which add_test registers).
#   - a C++ name: identifiers joined by ::, with template arguments <...>,
#     and perhaps a call or a subscript of plain names after them
#     (`Groups::take(g, step)`, `first[g]`, not `sqrt(nx² + ny²)`): every
#     identifier before the call or subscript (not the numbers) must appear
#     as a whole word in the code.
#   - anything else is not a citation and is skipped: spans with spaces,
#     operators, quotes or leading digits are formulas (`2.0*zx`), command
#     lines, compiler flags or the program's texts.
# Also every link [text](target) to a file of the tree must reach a file,
# and its #anchor a heading of that file (GitHub's anchors: lower case,
# spaces to dashes, other punctuation dropped).
#
# "The code" is every text file of engine, render, zoom, ui, reference,
# tests, bench, scripts, packaging, debian and cmake, and CMakeLists.txt,
# but not their Markdown files nor this directory, with the comments taken
# out (// in C++, # elsewhere), so that neither another document nor a
# stale comment keeps a citation alive.
# Names from outside the tree that it spells only through macros are listed
# in outside_names below.
#
#   cited_names.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"
documents=(docs/algorithms.md docs/map.md)
# Highway's namespaces of the kernel's targets, made by its macros.
outside_names=(N_AVX2 N_SSSE3)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The code, comments out, as one file; the tests apart, each file on one
# line so that a TEST(...) broken over lines reads whole.
mapfile -d '' code_files < <(find engine render zoom ui reference tests bench scripts packaging debian cmake \
  CMakeLists.txt -path tests/docs -prune -o -type f ! -name '*.md' -print0 | sort -z | xargs -0 grep -IlZ .)
awk -v code="$work/code" -v tests="$work/tests" '
  FNR == 1 && joined != "" { print joined >tests; joined = "" }
  {
    line = $0
    if (FILENAME ~ /\.(cpp|h)$/) sub(/(^|[ \t])\/\/.*$/, "", line)
    else sub(/(^|[ \t])#.*$/, "", line)
    print line >code
    if (FILENAME ~ /^tests\//) joined = joined " " line
  }
  END { if (joined != "") print joined >tests }' "${code_files[@]}"

declare -A words=() test_names=() suites=() file_names=()
while IFS= read -r word; do words[$word]=1; done < <(grep -ohE '[A-Za-z_][A-Za-z0-9_]*' "$work/code" | sort -u)
for word in "${outside_names[@]}"; do words[$word]=1; done
while read -r suite name; do
  test_names[$suite.$name]=1
  suites[$suite]=1
done < <(grep -ohE '\b(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[[:space:]]*\([[:space:]]*[A-Za-z_][A-Za-z0-9_]*[[:space:]]*,[[:space:]]*[A-Za-z_][A-Za-z0-9_]*' \
  "$work/tests" | sed -E 's/^[A-Z_]+[[:space:]]*\([[:space:]]*([A-Za-z0-9_]+)[[:space:]]*,[[:space:]]*/\1 /')
while IFS= read -r name; do file_names[$name]=1; done < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f -printf '%f\n')

failures=0
checked=0
fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# Every backticked span of a Markdown file, as "line<TAB>span".
spans() {
  awk '
    /^ *```/ { fence = !fence; next }
    fence { next }
    {
      rest = $0
      if (open) span = span " "
      while ((at = index(rest, "`")) > 0) {
        if (open) { print line "\t" span substr(rest, 1, at - 1); open = 0 }
        else { open = 1; line = NR; span = "" }
        rest = substr(rest, at + 1)
      }
      if (open) span = span rest
    }' "$1"
}

# The anchors GitHub gives the headings of a Markdown file.
anchors() {
  sed -nE 's/^#+[[:space:]]+//p' "$1" | tr '[:upper:]' '[:lower:]' | sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'
}

check_span() {
  local where=$1 span=$2
  local test_name='^([A-Z][A-Za-z0-9_]*)\.([A-Z][A-Za-z0-9_]*|\*)(/([A-Za-z0-9_]+))?$'
  local path='^[A-Za-z0-9_.-]*[A-Za-z][A-Za-z0-9_.-]*/[A-Za-z0-9_./-]*$'
  local file_name='^[A-Za-z0-9_-]+\.[a-z][a-z0-9_]*$'
  local cxx_name='^([A-Za-z_][A-Za-z0-9_:<>]*)(\([A-Za-z0-9_, ]*\)|\[[A-Za-z0-9_]*\])?$'
  if [[ $span =~ $test_name ]]; then
    local suite=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]} param=${BASH_REMATCH[4]}
    if [ "$name" = '*' ]; then
      [ -n "${suites[$suite]:-}" ] || fail "$where" "\`$span\`: no test of the suite $suite in tests/"
    else
      [ -n "${test_names[$suite.$name]:-}" ] || fail "$where" "\`$span\`: no test $suite.$name in tests/"
    fi
    if [ -n "$param" ] && ! grep -qF "\"$param\"" "$work/tests"; then
      fail "$where" "\`$span\`: no parameter named \"$param\" in tests/"
    fi
  elif [[ $span =~ $path ]]; then
    [ -e "$span" ] || fail "$where" "\`$span\`: no such file or directory"
  elif [[ $span =~ $file_name ]]; then
    [ -n "${file_names[$span]:-}" ] || grep -qF -- "$span" "$work/code" ||
      fail "$where" "\`$span\`: no file of that name in the tree, nor the text in the code"
  elif [[ $span =~ $cxx_name ]]; then
    local word
    for word in ${BASH_REMATCH[1]//[^A-Za-z0-9_]/ }; do
      [[ $word == [0-9]* ]] || [ -n "${words[$word]:-}" ] || fail "$where" "\`$span\`: $word is not a name in the code"
    done
  else
    return 0
  fi
  checked=$((checked + 1))
}

check_link() {
  local document=$1 where=$2 target=$3
  local path=${target%%#*} anchor=
  [[ $target == *'#'* ]] && anchor=${target#*#}
  local file=$document
  [ -n "$path" ] && file=$(dirname "$document")/$path
  if [ ! -e "$file" ]; then
    fail "$where" "link to $target: no such file"
  elif [ -n "$anchor" ] && ! anchors "$file" | grep -qxF -- "$anchor"; then
    fail "$where" "link to $target: no such heading in $file"
  fi
  checked=$((checked + 1))
}

for document in "${documents[@]}"; do
  if [ ! -f "$document" ]; then
    fail "$document" "missing"
    continue
  fi
  before=$checked
  while IFS=$'\t' read -r line span; do
    check_span "$document:$line" "$span"
  done < <(spans "$document")
  while IFS=: read -r line target; do
    check_link "$document" "$document:$line" "$target"
  done < <(grep -noE '\]\([^)[:space:]]+\)' "$document" | sed -E 's/\]\((.*)\)$/\1/' | grep -vE ':(https?|mailto):')
  # A document that cites nothing is not being read as one.
  [ "$checked" -gt "$before" ] || fail "$document" "cites nothing that this check recognises"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures of the citations in ${documents[*]} do not match the tree" >&2
  exit 1
fi
echo "$checked citations of ${documents[*]} match the tree"
