#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints how many pixels differ between two pictures, as ImageMagick's
# compare counts them. The count is the first number compare prints:
# ImageMagick 7.1.2 adds the share of the picture in brackets ("0 (0)"), and
# large counts may come in exponent notation. Anything else compare prints
# (a file it cannot read, an option it refuses) is an error.
#
#   differing_pixels.sh PICTURE PICTURE
set -euo pipefail
said=$(compare -metric AE "$1" "$2" null: 2>&1) || true
if [[ $said =~ ^([0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?)(\ \(.*\))?$ ]]; then
  awk -v n="${BASH_REMATCH[1]}" 'BEGIN { printf "%d\n", n }'
else
  echo "compare $1 $2: $said" >&2
  exit 1
fi
