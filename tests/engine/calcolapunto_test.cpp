// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calcolapunto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace esplora {
namespace {

// Checks calcolapunto on single points whose outcome can be worked out by hand, each run through a
// helper that sets c and the limit and returns the working variables. The cases cover immediate
// escape, orbits that stay bounded, rounding at the threshold, the last allowed step, and infinite
// or NaN values.
Variabili point(float cx, float cy, int32_t maxiter) {
  Variabili v;
  v.cx = cx;
  v.cy = cy;
  v.maxiter = maxiter;
  calcolapunto(v);
  return v;
}

TEST(Calcolapunto, CornerOfTheStartViewEscapesAtOnce) {
  const Variabili v = point(-2, -2, 180);
  EXPECT_EQ(v.conta, 1);
  // The square root of 8, rounded to 32 bits.
  EXPECT_EQ(v.modulo, 2.8284270763397217f);
  EXPECT_TRUE(escaped(v));
  EXPECT_EQ(v.zx, -2.0);
  EXPECT_EQ(v.zy, -2.0);
}

TEST(Calcolapunto, MinusTwoReachesExactlyTwo) {
  const Variabili v = point(-2, 0, 180);
  EXPECT_EQ(v.conta, 1);
  // The orbit of -2 stays at modulus 2 for good, yet reaching exactly 2 already counts as an
  // escape.
  EXPECT_EQ(v.modulo, 2.0f);
  EXPECT_TRUE(escaped(v));
}

TEST(Calcolapunto, OriginNeverEscapes) {
  const Variabili v = point(0, 0, 180);
  EXPECT_EQ(v.conta, 180);
  EXPECT_EQ(v.modulo, 0.0f);
  EXPECT_FALSE(escaped(v));
}

TEST(Calcolapunto, MinusOneCyclesAndEndsOnTheLimitsParity) {
  // The orbit alternates between -1 and 0, so an even limit ends on 0 and an odd one on -1.
  EXPECT_EQ(point(-1, 0, 180).modulo, 0.0f);
  EXPECT_EQ(point(-1, 0, 181).modulo, 1.0f);
  EXPECT_EQ(point(-1, 0, 181).conta, 181);
}

TEST(Calcolapunto, ModulusIsTestedAfterRoundingTo32Bits) {
  // The largest 32-bit value below 2.
  const float justBelowTwo = 2.0f - 0x1p-23f;
  // sqrt(cx^2 + cy^2) = 1.99999997..., which rounds to 2.
  const Variabili rounded = point(justBelowTwo, 6e-4f, 180);
  EXPECT_EQ(rounded.conta, 1);
  EXPECT_EQ(rounded.modulo, 2.0f);
  // 1.9999999..., which rounds to 1.99999988: one more step is taken.
  const Variabili kept = point(justBelowTwo, 3e-4f, 180);
  EXPECT_EQ(kept.conta, 2);
  // The second step squares a value near 2 and adds c, giving about 6.
  EXPECT_GT(kept.modulo, 2.0f);
}

TEST(Calcolapunto, EscapeOnTheLastAllowedStepCountsAsEscaped) {
  // On the real axis the set ends at 0.25, so 0.3 does escape, but only after several steps.
  const Variabili free = point(0.3f, 0.0f, 1000);
  ASSERT_TRUE(escaped(free));
  const int32_t steps = free.conta;
  ASSERT_GT(steps, 2);

  const Variabili atLimit = point(0.3f, 0.0f, steps);
  EXPECT_TRUE(escaped(atLimit));
  EXPECT_EQ(atLimit.conta, steps);
  EXPECT_EQ(atLimit.modulo, free.modulo);

  // One step short of what the point needs, so it ends as not escaped.
  const Variabili short_ = point(0.3f, 0.0f, steps - 1);
  EXPECT_FALSE(escaped(short_));
  EXPECT_EQ(short_.conta, steps - 1);
}

TEST(Calcolapunto, HugePointsEscapeWithAnInfiniteModulus) {
  const float big = std::numeric_limits<float>::max();
  const Variabili v = point(big, big, 180);
  EXPECT_EQ(v.conta, 1);
  // The modulus is about 1.41 times the largest 32-bit value, so it becomes infinite on rounding.
  EXPECT_TRUE(std::isinf(v.modulo));
  EXPECT_TRUE(escaped(v));
}

TEST(Calcolapunto, NotANumberNeverEscapes) {
  const Variabili v = point(std::numeric_limits<float>::quiet_NaN(), 0, 90);
  // Comparisons with NaN are false, so the escape test cannot succeed and the count runs to the
  // limit.
  EXPECT_EQ(v.conta, 90);
  EXPECT_FALSE(escaped(v));
}

}  // namespace
}  // namespace esplora
