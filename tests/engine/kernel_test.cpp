// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/calcolapunto.h"
#include "engine/escape_threshold.h"

namespace esplora {
namespace {

TEST(EscapeThreshold, AgreesWithTheRoundedModulusAroundIt) {
  const double t = escapeThreshold();
  double below = t, above = t;
  for (int k = 0; k < (1 << 20); ++k) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, 8.0);
    ASSERT_FALSE(static_cast<float>(std::sqrt(below)) >= 2.0f) << below;
    ASSERT_TRUE(static_cast<float>(std::sqrt(above)) >= 2.0f) << above;
  }
  EXPECT_TRUE(static_cast<float>(std::sqrt(t)) >= 2.0f);
  EXPECT_GT(t, 3.9999997);
  EXPECT_LT(t, 3.9999998);
}

TEST(EscapeThreshold, SpecialValuesAgreeToo) {
  const double t = escapeThreshold();
  for (double s : {0.0, 4.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::max()})
    EXPECT_EQ(s >= t, static_cast<float>(std::sqrt(s)) >= 2.0f) << s;
}

struct Points {
  std::vector<float> cx, cy;
  void add(float re, float im) {
    cx.push_back(re);
    cy.push_back(im);
  }
};

bool sameFloat(float a, float b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every fast path must give calcolapunto's conta and modulo, bit for bit.
void expectSameAsCalcolapunto(const Points& p, int32_t maxiter) {
  const int n = static_cast<int>(p.cx.size());
  for (KernelPath path : {KernelPath::kPortable, KernelPath::kAvx2}) {
    if (!kernelPathAvailable(path)) GTEST_SKIP() << "no AVX2 on this processor: its path is not checked";
    std::vector<int32_t> conta(n, -7);
    std::vector<float> modulo(n, -7.0f);
    iteratePoints(path, p.cx.data(), p.cy.data(), n, maxiter, InsideModulus::kExact, conta.data(), modulo.data());
    int wrong = 0;
    for (int k = 0; k < n && wrong < 5; ++k) {
      Variabili v;
      v.cx = p.cx[k];
      v.cy = p.cy[k];
      v.maxiter = maxiter;
      calcolapunto(v);
      if (conta[k] != v.conta || !sameFloat(modulo[k], v.modulo)) {
        ++wrong;
        ADD_FAILURE() << "path " << static_cast<int>(path) << " point " << k << " c = " << p.cx[k] << " + " << p.cy[k]
                      << "i, limit " << maxiter << ": conta " << conta[k] << " vs " << v.conta << ", modulo "
                      << modulo[k] << " vs " << v.modulo;
      }
    }
  }
}

Points grid(float sinistra, float alto, float lato, int size) {
  Points p;
  for (int i = 0; i <= size; ++i)
    for (int j = 0; j <= size; ++j) {
      const float re = sinistra + (static_cast<float>(i) * lato) / static_cast<float>(size);
      const float im = alto + (static_cast<float>(j) * lato) / static_cast<float>(size);
      p.add(re, im);
    }
  return p;
}

TEST(Kernel, StartViewAtSeveralSizesAndLimits) {
  for (int size : {50, 223, 373})
    for (int32_t limit : {1, 2, 20, 180, 255}) expectSameAsCalcolapunto(grid(-2, -2, 4, size), limit);
  expectSameAsCalcolapunto(grid(-2, -2, 4, 97), 1000);
}

// Every small limit, so that the limit meets each step at which the kernel
// changes its way of stepping.
TEST(Kernel, EveryLimitUpToFifty) {
  const Points view = grid(-2, -1.5f, 3, 40);
  for (int32_t limit = 1; limit <= 50; ++limit) expectSameAsCalcolapunto(view, limit);
}

TEST(Kernel, RandomViews) {
  std::mt19937 random(20261222);
  std::uniform_real_distribution<float> origin(-3, 3);
  std::uniform_real_distribution<float> exponent(-7, 1);
  for (int k = 0; k < 40; ++k) {
    const float lato = std::pow(10.0f, exponent(random));
    expectSameAsCalcolapunto(grid(origin(random), origin(random), lato, 37), 60 + 30 * (k % 10));
  }
}

TEST(Kernel, DeepViewsOnTheFloatGrid) {
  expectSameAsCalcolapunto(grid(-0.75f, 0.1f, 1e-6f, 60), 500);
  expectSameAsCalcolapunto(grid(-1.7548777f, -1e-7f, 2e-7f, 60), 400);
  expectSameAsCalcolapunto(grid(0.2501f, -1e-6f, 3e-7f, 40), 2000);
}

TEST(Kernel, PointsOnTheEscapeBoundary) {
  Points p;
  const float justBelowTwo = 2.0f - 0x1p-23f;
  for (int k = 0; k < 2000; ++k) p.add(justBelowTwo, static_cast<float>(k) * 1e-6f);
  for (int k = 0; k < 500; ++k) p.add(-2.0f + static_cast<float>(k) * 1e-7f, 0.0f);
  expectSameAsCalcolapunto(p, 30);
}

TEST(Kernel, PointsThatFirstEscapeOnTheLastStep) {
  // Each point's limit is the step on which it escapes, so it escapes just in
  // time; one step fewer and it does not.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> near(-0.1f, 0.1f);
  for (int k = 0; k < 30; ++k) {
    Variabili v;
    v.cx = 0.26f + near(random) / 10;
    v.cy = near(random);
    v.maxiter = 100000;
    calcolapunto(v);
    if (!escaped(v) || v.conta < 3) continue;
    Points p;
    for (int copies = 0; copies < 19; ++copies) p.add(v.cx, v.cy);
    p.add(0, 0);  // a neighbour that never escapes
    expectSameAsCalcolapunto(p, v.conta);
    expectSameAsCalcolapunto(p, v.conta - 1);
  }
}

TEST(Kernel, ExtremeValues) {
  Points p;
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  for (float re : {0.0f, -0.0f, 1e-45f, -1e-38f, big, -big, inf, -inf, std::nanf("")})
    for (float im : {0.0f, 1e-30f, big, inf, std::nanf("")}) p.add(re, im);
  expectSameAsCalcolapunto(p, 90);
}

// A sum exactly at the threshold escapes. No real view meets the threshold
// exactly, so the test sets it to a sum it knows: c = -2 sums to 4 at once.
TEST(Kernel, ASumEqualToTheThresholdEscapes) {
  using Path = void (*)(const float*, const float*, int, int32_t, double, int32_t*, float*);
  std::vector<Path> paths = {detail::iteratePointsPortable};
  if (kernelPathAvailable(KernelPath::kAvx2))
    paths.push_back([](const float* cx, const float* cy, int n, int32_t limit, double threshold, int32_t* conta,
                       float* modulo) {
      detail::iteratePointsAvx2(cx, cy, n, limit, threshold, InsideModulus::kExact, false, conta, modulo);
    });
  for (Path iterate : paths) {
    std::vector<float> cx(20, -2.0f), cy(20, 0.0f);
    std::vector<int32_t> conta(20);
    std::vector<float> modulo(20);
    iterate(cx.data(), cy.data(), 20, 50, 4.0, conta.data(), modulo.data());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(conta[k], 1) << k;
    iterate(cx.data(), cy.data(), 20, 50, std::nextafter(4.0, 8.0), conta.data(), modulo.data());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(conta[k], 50) << k;
  }
  if (!kernelPathAvailable(KernelPath::kAvx2)) GTEST_SKIP() << "no AVX2 on this processor: its path is not checked";
}

// Points inside the set between runs of quick escapes, so that points start
// at every step and run out of steps at different moments, some together
// with a neighbour's escape on that very step.
TEST(Kernel, PointsThatRunOutOfStepsAtStaggeredMoments) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> run(0, 9);
  for (int32_t limit : {3, 4, 7, 16}) {
    Points p;
    for (int k = 0; k < 300; ++k) {
      for (int quick = run(random); quick > 0; --quick) p.add(3.0f, 0.0f);  // escapes on step 1
      p.add(-0.1f, 0.1f);                                                   // never escapes
      if (k % 3 == 0) p.add(0.3f, 0.0f);                                    // escapes on step 8
    }
    expectSameAsCalcolapunto(p, limit);
  }
}

TEST(Kernel, CountsThatAreNotWholeVectors) {
  const Points all = grid(-2, -1, 2.5f, 12);
  for (int n : {0, 1, 3, 5, 15, 17, 33}) {
    Points p;
    p.cx.assign(all.cx.begin(), all.cx.begin() + n);
    p.cy.assign(all.cy.begin(), all.cy.begin() + n);
    expectSameAsCalcolapunto(p, 70);
  }
}

}  // namespace
}  // namespace esplora
