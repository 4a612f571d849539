// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kernel.h"

#include <gtest/gtest.h>
#include "hwy/detect_targets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/calcolapunto.h"
#include "engine/escape_threshold.h"
#include "engine/lane_kernel.h"
#include "support/kernel_paths_under_test.h"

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

// Bit for bit, NaN payloads included.
bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every vector target must give calcolapunto's conta and modulo, bit for bit.
void expectSameAsCalcolapunto(const Points& p, int32_t maxiter) {
  const int n = static_cast<int>(p.cx.size());
  for (const PathUnderTest& path : vectorPathsUnderTest()) {
    const TargetInUse inUse(path);
    std::vector<int32_t> conta(n, -7);
    std::vector<float> modulo(n, -7.0f);
    iteratePoints(path.path, p.cx.data(), p.cy.data(), n, maxiter, InsideModulus::kExact, conta.data(), modulo.data());
    int wrong = 0;
    for (int k = 0; k < n && wrong < 5; ++k) {
      Variabili v;
      v.cx = p.cx[k];
      v.cy = p.cy[k];
      v.maxiter = maxiter;
      calcolapunto(v);
      if (conta[k] != v.conta || !sameFloat(modulo[k], v.modulo)) {
        ++wrong;
        ADD_FAILURE() << path.name << " point " << k << " c = " << p.cx[k] << " + " << p.cy[k] << "i, limit " << maxiter
                      << ": conta " << conta[k] << " vs " << v.conta << ", modulo " << modulo[k] << " vs " << v.modulo;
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
// exactly, so the test sets it to a sum it knows: c = -2 sums to 4 at once,
// and stays at 4. Two batches: one of c = -2 alone, where only the step's
// own trigger can send the lanes to the booking, and one where points that
// escape on the first step whatever the threshold (c = 3) share the
// vectors, so that the booking's comparison is made at once.
TEST(Kernel, ASumEqualToTheThresholdEscapes) {
  constexpr int kCount = 40;
  for (const bool alone : {true, false}) {
    std::vector<float> cx(kCount), cy(kCount, 0.0f);
    for (int k = 0; k < kCount; ++k) cx[k] = alone || k % 3 == 1 ? -2.0f : 3.0f;
    for (const PathUnderTest& path : vectorPathsUnderTest()) {
      const TargetInUse inUse(path);
      for (const bool looks : {false, true})
        for (const double threshold : {4.0, std::nextafter(4.0, 8.0)}) {
          std::vector<int32_t> conta(kCount);
          std::vector<float> modulo(kCount);
          detail::iterateLanes(cx.data(), cy.data(), kCount, 600, threshold, InsideModulus::kExact, looks, conta.data(),
                               modulo.data());
          for (int k = 0; k < kCount; ++k) {
            const int32_t expected = cx[k] == 3.0f || threshold == 4.0 ? 1 : 600;
            EXPECT_EQ(conta[k], expected) << path.name << (alone ? " alone" : " mixed") << " threshold " << threshold
                                          << " looks " << looks << " point " << k;
          }
        }
    }
  }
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

// A booking is made only when some point is done for the first time: a lane
// escaped, or a group ran out of steps with a lane that never escaped. So,
// without looks, a batch is booked at most once a point, on every target.
// Lanes that finished and kept stepping with their group would break this:
// their sums grow to infinity and then NaN, and a positive NaN (arm64's
// default) passes the step's integer trigger at every step. A boundary view
// at a long limit, where most groups hold early and late escapes together.
TEST(Kernel, EachBookingIsTheFirstOfSomePoint) {
  const Points view = grid(-0.7436f, 0.1318f, 0.001f, 80);
  const int n = static_cast<int>(view.cx.size());
  std::cout << n << " points, booked:";
  for (const PathUnderTest& path : vectorPathsUnderTest()) {
    const TargetInUse inUse(path);
    std::vector<int32_t> conta(n);
    std::vector<float> modulo(n);
    const long long before = kernelBookings();
    iteratePoints(path.path, view.cx.data(), view.cy.data(), n, 2000, InsideModulus::kExact, conta.data(),
                  modulo.data());
    const long long bookings = kernelBookings() - before;
    std::cout << " " << path.name << " " << bookings;
    EXPECT_GT(bookings, 0) << path.name;
    EXPECT_LE(bookings, n) << path.name;
  }
  std::cout << "\n";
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

// The best path runs the best target this processor has, and the list ends
// with the portable one, which runs everywhere: the one-lane SCALAR, which
// is faster than the two-lane EMU128. Where the compiler can ask
// the processor itself, its answer bounds the list.
TEST(KernelTargets, ThePathsRunTargetsThisProcessorHas) {
  const std::vector<int64_t> targets = kernelTargets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(kernelTarget(), targets.front());
  EXPECT_EQ(std::string(kernelTargetName(targets.back())), "SCALAR");
  [[maybe_unused]] const auto has = [&](const char* name) {
    for (const int64_t target : targets)
      if (std::string(kernelTargetName(target)) == name) return true;
    return false;
  };
#if defined(__x86_64__) || defined(__i386__)
  // Highway builds AVX2 for 32-bit x86 only with GCC 13 or later.
  EXPECT_EQ(has("AVX2"), __builtin_cpu_supports("avx2") != 0 && (HWY_BROKEN_TARGETS & HWY_AVX2) == 0);
  EXPECT_EQ(has("SSSE3"), __builtin_cpu_supports("ssse3") != 0);
#endif
  std::cout << "best target " << kernelTargetName(kernelTarget()) << ", " << kernelLanes()
            << " doubles a vector; built and run here:";
  for (const int64_t target : targets) std::cout << " " << kernelTargetName(target);
  std::cout << "\n";
}

TEST(KernelTargets, ATargetChosenForTheBestPathIsTheOneItRuns) {
  const std::vector<int64_t> targets = kernelTargets();
  for (const int64_t target : targets) {
    useKernelTarget(target);
    EXPECT_EQ(kernelTarget(), target) << kernelTargetName(target);
    const std::string name = kernelTargetName(target);
    EXPECT_EQ(kernelLanes(), name == "AVX2" ? 4 : name == "SCALAR" ? 1 : 2) << name;
  }
  useKernelTarget(0);
  EXPECT_EQ(kernelTarget(), targets.front());
}

}  // namespace
}  // namespace esplora
