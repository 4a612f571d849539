// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace esplora {

// Nearest whole number, ties to even, in the default rounding mode and
// without a library call: once 2^52 (for floats 2^23) is added, the sum has
// no fraction bits left, so the addition itself rounds, and taking 2^52 away
// again is exact. Magnitudes that large are whole already; NaN stays NaN.
constexpr double roundHalfEven(double x) {
  constexpr double k = 0x1p52;
  if (x >= 0) return x < k ? (x + k) - k : x;
  if (x < 0) return x > -k ? (x - k) + k : x;
  return x;
}

constexpr float roundHalfEven(float x) {
  constexpr float k = 0x1p23f;
  if (x >= 0) return x < k ? (x + k) - k : x;
  if (x < 0) return x > -k ? (x - k) + k : x;
  return x;
}

}  // namespace esplora
