// SPDX-License-Identifier: GPL-3.0-or-later
// The checks are compiled here for Highway's portable target alone: plain
// doubles, the same on every processor, with no instruction set to match.
#define HWY_COMPILE_ONLY_SCALAR

#include "engine/first_value_proof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "engine/calcolapunto.h"
#include "engine/kernel.h"
#include "engine/proof_bounds.h"
#include "hwy/highway.h"
#include "support/kernel_paths_under_test.h"
// The checks themselves, on the target this file is built for.
#include "engine/first_value_checks-inl.h"

namespace esplora {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
namespace checks = HWY_NAMESPACE::first_value;
using One = hn::CappedTag<double, 1>;

// The proof's checks for one point, without the filters before them.
bool firstValueNeverEscapes(float cx, float cy) {
  const One d;
  return hn::AllTrue(d, checks::neverEscapes(d, hn::Set(d, cx), hn::Set(d, cy)));
}

// The strip and the cardioid, which the kernel tries before the checks.
bool maybeProvable(float cx, float cy) {
  const One d;
  return cx >= kProvableLeast && cx <= kProvableMost &&
         hn::AllTrue(d, checks::inCardioid(d, hn::Set(d, cx), hn::Set(d, cy)));
}

// The plain escape loop, written out here so that the reference shares no
// code with what it checks.
bool escapesWithin(float cx, float cy, int32_t limit) {
  double zx = 0, zy = 0;
  for (int32_t n = 0; n < limit; ++n) {
    const double nx = (zx * zx - zy * zy) + cx;
    const double ny = (2.0 * zx) * zy + cy;
    zx = nx;
    zy = ny;
    if (static_cast<float>(std::sqrt(nx * nx + ny * ny)) >= 2.0f) return true;
  }
  return false;
}

// c = w - w^2 for |w| = radius: on the main cardioid for radius 1/2, inside
// it below. Above, c is outside where the other fixed point 1 - w is
// repelling too; only those are kept.
std::vector<std::complex<float>> aroundTheCardioid(double radius, int count) {
  std::vector<std::complex<float>> points;
  for (int k = 0; k < count; ++k) {
    const std::complex<double> w = std::polar(radius, 2 * M_PI * (k + 0.5) / count);
    if (radius > 0.5 && std::abs(1.0 - w) <= 0.5) continue;
    const std::complex<double> c = w - w * w;
    points.emplace_back(static_cast<float>(c.real()), static_cast<float>(c.imag()));
  }
  return points;
}

// Points on rings just inside and just outside the cardioid, near the cusp
// and on the edge of what the proof reaches, at the largest limit a long
// session gives.
TEST(FirstValueProof, NoProvenPointEscapesEvenAtTheLongestLimit) {
  int proven = 0;
  for (double radius : {0.39, 0.3955, 0.396, 0.45, 0.4999, 0.5, 0.5001, 0.51}) {
    for (const auto& c : aroundTheCardioid(radius, 400)) {
      if (!firstValueNeverEscapes(c.real(), c.imag())) continue;
      ++proven;
      ASSERT_FALSE(escapesWithin(c.real(), c.imag(), 33030)) << c.real() << " " << c.imag() << "i";
    }
  }
  EXPECT_GT(proven, 400) << "the rings inside the reach of the proof are proven";
}

// A million points over the strip where proofs can hold, the cardioid's
// boundary in it included; the proven ones must stay for 500 steps, and
// everything the cheap filters turn away must indeed be unprovable.
TEST(FirstValueProof, AMillionPointsOfTheStripAgreeWithTheEscapeLoop) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> re(-0.6f, 0.4f), im(-0.7f, 0.7f);
  int proven = 0;
  for (int k = 0; k < 1000000; ++k) {
    const float cx = re(random), cy = im(random);
    const bool proof = firstValueNeverEscapes(cx, cy);
    if (!proof) continue;
    ++proven;
    ASSERT_TRUE(maybeProvable(cx, cy)) << cx << " " << cy << "i: the filter turns away a provable point";
    ASSERT_FALSE(escapesWithin(cx, cy, 500)) << cx << " " << cy << "i";
  }
  EXPECT_GT(proven, 100000);
}

TEST(FirstValueProof, NothingOutsideTheCardioidOrFarFromTheFixedPointIsProven) {
  for (double radius : {0.5, 0.5001, 0.52, 0.6, 1.0})
    for (const auto& c : aroundTheCardioid(radius, 2000))
      ASSERT_FALSE(firstValueNeverEscapes(c.real(), c.imag())) << radius << ": " << c.real() << " " << c.imag();
  // Inside the cardioid but too close to its edge for the disk: c is
  // |w|^2 from w, more than 3/4 (1 - 2|w|) allows.
  for (const auto& c : aroundTheCardioid(0.45, 2000)) ASSERT_FALSE(firstValueNeverEscapes(c.real(), c.imag()));
  // The centre of the period-2 bulb stays, but has no attracting fixed point.
  EXPECT_FALSE(firstValueNeverEscapes(-1.0f, 0.0f));
  EXPECT_TRUE(firstValueNeverEscapes(0.0f, 0.0f));
  EXPECT_TRUE(firstValueNeverEscapes(-0.1f, 0.1f));
}

// Every target must prove, a vector of points at a time, exactly the points
// that the filters and the checks pass one by one: over random points of the
// strip and around it, the rings on both sides of the proof's reach and of
// the cardioid, the strip's edges, zeros and subnormals, in batches of every
// length modulo four.
TEST(FirstValueProof, EveryTargetProvesWhatTheChecksProvePointByPoint) {
  std::vector<float> cx, cy;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> re(-0.7f, 0.45f), im(-0.8f, 0.8f);
  for (int k = 0; k < 400000; ++k) cx.push_back(re(random)), cy.push_back(im(random));
  for (double radius : {0.2, 0.39, 0.3955, 0.3956, 0.396, 0.45, 0.5, 0.5001})
    for (const auto& c : aroundTheCardioid(radius, 3000)) cx.push_back(c.real()), cy.push_back(c.imag());
  for (float x : {kProvableLeast, std::nextafter(kProvableLeast, 0.0f), kProvableMost,
                  std::nextafter(kProvableMost, 0.0f), 0.0f, -0.0f, 1e-40f, -1e-40f})
    for (float y : {0.0f, -0.0f, 1e-40f, 0.01f, -0.3f}) cx.push_back(x), cy.push_back(y);
  std::vector<int> all;
  for (int k = 0; k < static_cast<int>(cx.size()); ++k)
    if (maybeProvable(cx[k], cy[k]) && firstValueNeverEscapes(cx[k], cy[k])) all.push_back(k);
  ASSERT_GT(all.size(), 100000u);
  for (const PathUnderTest& path : vectorPathsUnderTest()) {
    const TargetInUse inUse(path);
    for (int count : {static_cast<int>(cx.size()), 1, 2, 3, 5, 6, 7}) {
      std::vector<int> expected;
      for (int k : all)
        if (k < count) expected.push_back(k);
      std::vector<int> proven(count);
      proven.resize(provenFirstValues(cx.data(), cy.data(), count, proven.data()));
      ASSERT_EQ(proven, expected) << path.name << ", " << count << " points";
    }
  }
}

// The rounding margins, at their edges, where no real view comes: each check
// must refuse a disk whose room is just short of what the margins ask, and
// take one with just enough. Without a margin, the short one would pass.
TEST(FirstValueProof, TheChecksKeepTheirRoundingMargins) {
  const One d;
  const auto v = [&](double x) { return hn::Set(d, x); };
  const auto holds = [&](hn::Mask<One> m) { return hn::AllTrue(d, m); };
  // The disk holds c: c at distance r(1 - 2^-49 - 2^-51) is inside in
  // exact terms, but not by the margins of raising the squared distance and
  // lowering the squared radius; either margin alone refuses it.
  const double r = 0.25;
  EXPECT_FALSE(holds(checks::diskHoldsC(d, v(r * (1 - 0x1p-49 - 0x1p-51)), v(0), v(r))));
  EXPECT_TRUE(holds(checks::diskHoldsC(d, v(r * (1 - 0x1p-45)), v(0), v(r))));
  EXPECT_FALSE(holds(checks::diskHoldsC(d, v(0), v(0), v(0)))) << "a disk of no radius holds nothing";
  // The disk is mapped into itself: with g = 0 and w = 0, the radius must
  // leave room for the step's rounding kStepError and g's own 2^-48.
  const double need = proof::kStepError + 0x1p-48;
  EXPECT_FALSE(holds(checks::diskMapsIntoItself(d, v(0), v(0), v(need * (1 - 0x1p-20)))));
  EXPECT_FALSE(holds(checks::diskMapsIntoItself(d, v(0), v(0), v(proof::kStepError * 1.01))));
  EXPECT_TRUE(holds(checks::diskMapsIntoItself(d, v(0), v(0), v(need * (1 + 0x1p-20)))));
  // And the reach is raised: here 2wr + r^2 + kStepError + 2^-48 is r - 2^-54
  // with no rounding at all, inside r, but not once raised.
  const double radius = 0x1p-4, w = 0.5 - 0x1p-5 - 3 * 0x1p-45 - 0x1p-51;
  EXPECT_FALSE(holds(checks::diskMapsIntoItself(d, v(0), v(w), v(radius))));
  EXPECT_TRUE(holds(checks::diskMapsIntoItself(d, v(0), v(w - 0x1p-40), v(radius))));
  // The disk stays within the bound.
  EXPECT_FALSE(holds(checks::diskBounded(d, v(proof::kBounded - 0.5), v(0.5))));
  EXPECT_TRUE(holds(checks::diskBounded(d, v(proof::kBounded - 0.5), v(0.5 * (1 - 0x1p-40)))));
  // The bound is 1.99: a disk reaching 1.985 is taken, one reaching 1.995 is
  // not, nor one reaching 2 - 2^-26, whose square is past the escape
  // threshold (4 - 2^-22 or so): values in it escape.
  EXPECT_TRUE(holds(checks::diskBounded(d, v(1.485), v(0.5))));
  EXPECT_FALSE(holds(checks::diskBounded(d, v(1.495), v(0.5))));
  EXPECT_FALSE(holds(checks::diskBounded(d, v(1.5 - 0x1p-26), v(0.5))));
}

// The margins of |w| and |g| in the proof of a disk around a guess w (the
// proof holds for any w; a guess away from the fixed point makes g large
// enough for its margin to count). Each case has no rounding before the
// margins: its slack r - (|g| + 2|w|r + r^2) is exactly `slack` units of
// 2^-48, and the margins ask for kStepError (2 units), 2^-48 (1), and |g|,
// 2|w|r and their sum each raised by 2^-48 of itself.
TEST(FirstValueProof, TheDiskAroundAGuessKeepsTheMarginsOfWAndG) {
  const One d;
  const auto v = [&](double x) { return hn::Set(d, x); };
  const struct {
    double wx, zeroSlackC, slack;
    bool proven;
    const char* why;
  } cases[] = {
      // w = 0: r = 3/4, g = c, and c = 3/16 leaves no slack. The margins ask
      // for 3 + 3/16 + 3/4 = 3.94 units, 3.75 without g's raise.
      {0, 3.0 / 16, 3.8125, false, "short of |g| raised"},
      {0, 3.0 / 16, 4, true, "room for every margin"},
      // w = 1/4: r = 3/8, 2|w|r = 3/16, g = c - 3/16, and c = 15/64 leaves
      // no slack. The margins ask for 3 + 3/64 + 3/16 + 3/8 = 3.61 units,
      // 3.42 without |w|'s raise, 3.56 without g's.
      {0.25, 15.0 / 64, 3.5, false, "short of |w| raised"},
      {0.25, 15.0 / 64, 3.75, true, "room for every margin"},
  };
  for (const auto& disk : cases) {
    const double c = disk.zeroSlackC - disk.slack * 0x1p-48;
    EXPECT_EQ(hn::AllTrue(d, checks::diskAroundProves(d, v(c), v(0), v(disk.wx), v(0))), disk.proven)
        << "w = " << disk.wx << ", slack " << disk.slack << ": " << disk.why;
  }
}

TEST(FirstValueProof, AColumnInTheStripIsLookedAtAndOneOutsideIsNot) {
  for (int count : {1, 7, 8, 9, 224}) {
    EXPECT_FALSE(mayHoldProvablePoints(std::vector<float>(count, -1.5f).data(), count)) << count;
    EXPECT_FALSE(mayHoldProvablePoints(std::vector<float>(count, 0.32f).data(), count)) << count;
    EXPECT_TRUE(mayHoldProvablePoints(std::vector<float>(count, -0.5f).data(), count)) << count;
    EXPECT_TRUE(mayHoldProvablePoints(std::vector<float>(count, 0.3f).data(), count)) << count;
  }
  EXPECT_FALSE(mayHoldProvablePoints(nullptr, 0));
}

// What the passes ask for: points that never escape may stop early, every
// other point is exact.
TEST(PointsThatStay, EscapedPointsStayExactAndTheOthersStayBlack) {
  std::vector<float> cx, cy;
  for (int i = 0; i <= 150; ++i)
    for (int j = 0; j <= 150; ++j) {
      cx.push_back(-2.0f + (static_cast<float>(i) * 2.5f) / 150.0f);
      cy.push_back(-1.25f + (static_cast<float>(j) * 2.5f) / 150.0f);
    }
  const int n = static_cast<int>(cx.size());
  for (const PathUnderTest& path : vectorPathsUnderTest()) {
    const TargetInUse inUse(path);
    for (int32_t limit : {1, 2, 50, 255, 256, 3000}) {
      std::vector<int32_t> conta(n, -7);
      std::vector<float> modulo(n, -7.0f);
      iteratePoints(path.path, cx.data(), cy.data(), n, limit, InsideModulus::kBelowTwo, conta.data(), modulo.data());
      int skipped = 0;
      for (int k = 0; k < n; ++k) {
        Variabili v;
        v.cx = cx[k];
        v.cy = cy[k];
        v.maxiter = limit;
        calcolapunto(v);
        ASSERT_EQ(conta[k], v.conta) << path.name << " " << k;
        ASSERT_EQ(modulo[k] >= 2.0f, v.modulo >= 2.0f) << k;
        if (v.modulo >= 2.0f) {
          ASSERT_EQ(modulo[k], v.modulo) << k;
        }
        skipped += modulo[k] != v.modulo;
      }
      // Below 128, iterating a point costs less than proving it.
      if (limit >= 128) {
        EXPECT_GT(skipped, 1000) << path.name << ": points inside the cardioid are not iterated";
      }
    }
  }
}

}  // namespace
}  // namespace esplora
