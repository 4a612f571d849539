// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace esplora {
namespace {

// Compares roundHalfEven, in double and in float, with std::nearbyint, which rounds ties to even
// in the default rounding mode. The checks go through one helper that compares results bit for
// bit, after setting aside NaN and the sign of zero. Fixed ties come first, then the ends of each
// type's precision, then random values.
template <typename T>
bool sameBits(T a, T b) {
  // NaN payloads may differ between the two roundings, so two NaNs count as equal whatever their
  // bits.
  if (std::isnan(a) && std::isnan(b)) return true;
  if (a == 0 && b == 0) return true;  // the sign of a zero result is not kept
  return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename T>
void expectLikeNearbyint(T x) {
  EXPECT_TRUE(sameBits(roundHalfEven(x), std::nearbyint(x))) << x;
}

TEST(Rounding, TiesGoToEven) {
  for (double x : {0.5, 1.5, 2.5, 63.5, 123.5, 254.5, 255.5, -0.5, -1.5, -2.5}) expectLikeNearbyint(x);
  EXPECT_EQ(roundHalfEven(2.5), 2.0);
  EXPECT_EQ(roundHalfEven(3.5f), 4.0f);
  EXPECT_EQ(roundHalfEven(81.5), 82.0);
}

TEST(Rounding, EdgesOfThePrecision) {
  const double d = std::numeric_limits<double>::infinity();
  const float f = std::numeric_limits<float>::infinity();
  // Below 2^52 doubles are 0.5 apart, so 2^52 - 0.5 is the last tie; from 2^52 on they are all
  // whole. 0.49999999999999994 must give 0, though adding 0.5 to it already rounds to 1.
  for (double x : {0x1p52 - 0.5, 0x1p52, 0x1p52 + 1, 0x1p53, -0x1p52 + 0.5, 1e300, -1e300, d, -d,
                   std::numeric_limits<double>::denorm_min(), std::nan(""), 0.49999999999999994})
    expectLikeNearbyint(x);
  for (float x : {0x1p23f - 0.5f, 0x1p23f, 0x1p23f + 1, 8388607.5f, -8388607.5f, 3e38f, f, -f,
                  std::numeric_limits<float>::denorm_min(), std::nanf(""), 0.49999997f})
    expectLikeNearbyint(x);
}

TEST(Rounding, AgreesWithNearbyintOnRandomValues) {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> wide(-1e6, 1e6);
  std::uniform_real_distribution<double> narrow(-300, 300);
  for (int k = 0; k < 200000; ++k) {
    expectLikeNearbyint(wide(random));
    expectLikeNearbyint(narrow(random));
    expectLikeNearbyint(static_cast<float>(narrow(random)));
    // halves, where the tie rule decides
    expectLikeNearbyint(std::floor(narrow(random)) + 0.5);
    // A half below 301 fits a float exactly, so the cast keeps the tie.
    expectLikeNearbyint(static_cast<float>(std::floor(narrow(random)) + 0.5));
  }
}

}  // namespace
}  // namespace esplora
