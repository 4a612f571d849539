// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/escape_threshold.h"

#include <cmath>

namespace esplora {
namespace {

bool reachesTwo(double s) { return static_cast<float>(std::sqrt(s)) >= 2.0f; }

double findThreshold() {
  // Floats just below 2 are 2^-23 apart: below the halfway point 2 - 2^-24
  // the rounding goes down to 2 - 2^-23, from it on up to 2 (a tie goes to the
  // even 2). Its square is exact in 64 bits; from there, step to the least sum
  // whose square root still rounds to 2.
  const double halfway = 2.0 - 0x1p-24;
  double s = halfway * halfway;
  while (!reachesTwo(s)) s = std::nextafter(s, 8.0);
  while (reachesTwo(std::nextafter(s, 0.0))) s = std::nextafter(s, 0.0);
  return s;
}

}  // namespace

double escapeThreshold() {
  static const double threshold = findThreshold();
  return threshold;
}

}  // namespace esplora
