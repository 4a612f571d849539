// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/settled_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernel.h"
#include "engine/proof_bounds.h"
#include "support/kernel_paths_under_test.h"

namespace esplora {
namespace {

// The plain escape loop, written out here so that the reference shares no
// code with what it checks.
void escapeLoop(float cx, float cy, int32_t limit, int32_t& conta, float& modulo) {
  double zx = 0, zy = 0;
  for (conta = 1;; ++conta) {
    const double nx = (zx * zx - zy * zy) + cx;
    const double ny = (2.0 * zx) * zy + cy;
    zx = nx;
    zy = ny;
    modulo = static_cast<float>(std::sqrt(nx * nx + ny * ny));
    if (modulo >= 2.0f || conta == limit) return;
  }
}

struct Area {
  const char* name;
  float left, top, side;
  int size;
  int32_t limit;
};

// Squares hugging the boundary, where orbits settle slowly or escape late:
// the junction near -0.75, the period-2 bulb's edge, a bulb on the
// cardioid, the seahorse valley, the cusp.
const Area kAreas[] = {
    {"junction", -0.7551f, -0.0051f, 0.0102f, 150, 3000},
    {"bulb2_edge", -1.2551f, -0.0051f, 0.0102f, 150, 3000},
    {"bulb3_edge", -0.1301f, 0.7349f, 0.0102f, 150, 3000},
    {"valley", -0.7451f, 0.0949f, 0.0102f, 150, 3000},
    {"cusp", 0.2449f, -0.0051f, 0.0102f, 150, 3000},
    {"whole_junction", -0.923766851f, -0.1704036f, 0.358744383f, 120, 2000},
    {"junction_long", -0.7521f, -0.0021f, 0.0042f, 40, 33030},
    {"bulb2_long", -1.2521f, -0.0021f, 0.0042f, 40, 33030},
};

// Looks run batch by batch on every target; each point must still give the
// escape loop's conta, and its modulus where it escaped, or exactly where
// the caller asks for it. The escape loop runs once a column, for every
// target: it is most of the test's time, under an emulator most of all.
TEST(LookingForCycles, AgreesWithTheEscapeLoopHuggingTheBoundary) {
  const std::vector<PathUnderTest> paths = vectorPathsUnderTest();
  std::vector<long long> stopped(paths.size());
  for (const Area& area : kAreas) {
    const int n = area.size + 1;
    for (int i = 0; i <= area.size; ++i) {
      std::vector<float> cx(n), cy(n), m(n);
      std::vector<int32_t> c(n);
      for (int j = 0; j < n; ++j) {
        cx[j] = area.left + (static_cast<float>(i) * area.side) / static_cast<float>(area.size);
        cy[j] = area.top + (static_cast<float>(j) * area.side) / static_cast<float>(area.size);
        escapeLoop(cx[j], cy[j], area.limit, c[j], m[j]);
      }
      for (size_t p = 0; p < paths.size(); ++p) {
        const TargetInUse inUse(paths[p]);
        for (InsideModulus inside : {InsideModulus::kBelowTwo, InsideModulus::kExact}) {
          std::vector<int32_t> conta(n, -7);
          std::vector<float> modulo(n, -7.0f);
          iteratePointsLookingForCycles(paths[p].path, cx.data(), cy.data(), n, area.limit, inside, conta.data(),
                                        modulo.data());
          for (int j = 0; j < n; ++j) {
            const auto where = [&] {
              return paths[p].name + " " + area.name + " " + std::to_string(cx[j]) + " " + std::to_string(cy[j]) + "i";
            };
            ASSERT_EQ(conta[j], c[j]) << where();
            ASSERT_EQ(modulo[j] >= 2.0f, m[j] >= 2.0f) << where();
            if (m[j] >= 2.0f || inside == InsideModulus::kExact) {
              ASSERT_EQ(std::memcmp(&modulo[j], &m[j], sizeof m[j]), 0) << where();
            }
            stopped[p] += m[j] < 2.0f && modulo[j] != m[j];
          }
        }
      }
    }
  }
  for (size_t p = 0; p < paths.size(); ++p)
    EXPECT_GT(stopped[p], 10000) << paths[p].name << ": points held by disks are stopped, not iterated";
}

// A float c on the real axis whose orbit escapes on exactly the step `steps`
// (from 2 on), by bisection between 1/4, which never escapes, and 2, which
// escapes at once; 0 if no float does.
float escapingOnStep(int32_t steps) {
  float stays = 0.25f, escapes = 2.0f;
  while (std::nextafter(stays, escapes) < escapes) {
    const float mid = stays + (escapes - stays) / 2;
    int32_t conta;
    float modulo;
    escapeLoop(mid, 0, 100000, conta, modulo);
    (conta > steps ? stays : escapes) = mid;
  }
  int32_t conta;
  float modulo;
  escapeLoop(escapes, 0, 100000, conta, modulo);
  return conta == steps ? escapes : 0;
}

// A look proves lanes on the very step a neighbour in their group escapes:
// the escaped lane is booked at that step, the proven ones at the limit.
// Each batch holds groups of lanes at c = -1 (an exact cycle of two) with a
// lane escaping on one step, for every step up to the second look.
TEST(LookingForCycles, ALaneEscapingOnTheStepOfALookLeavesTheProvenLanesTheirLimit) {
  constexpr int kCount = 40;
  constexpr int32_t kLimit = 1000;
  std::vector<float> escaping;
  for (int32_t steps = 2; steps <= 140; ++steps)
    if (const float c = escapingOnStep(steps)) escaping.push_back(c);
  ASSERT_GT(escaping.size(), 130u) << "floats escape on nearly every step";
  for (const PathUnderTest& path : vectorPathsUnderTest()) {
    const TargetInUse inUse(path);
    int wrong = 0;
    std::string first;
    for (const float c : escaping) {
      int32_t steps;
      float m;
      escapeLoop(c, 0, kLimit, steps, m);
      std::vector<float> cx(kCount), cy(kCount, 0.0f);
      for (int k = 0; k < kCount; ++k) cx[k] = k % 4 == 3 ? c : -1.0f;
      std::vector<int32_t> conta(kCount, -7);
      std::vector<float> modulo(kCount, -7.0f);
      iteratePointsLookingForCycles(path.path, cx.data(), cy.data(), kCount, kLimit, InsideModulus::kExact,
                                    conta.data(), modulo.data());
      for (int k = 0; k < kCount; ++k) {
        int32_t expected;
        escapeLoop(cx[k], cy[k], kLimit, expected, m);
        if (conta[k] == expected && std::memcmp(&modulo[k], &m, sizeof m) == 0) continue;
        if (wrong++ == 0)
          first = "c = " + std::to_string(cx[k]) + ": conta " + std::to_string(conta[k]) + " instead of " +
                  std::to_string(expected) + ", beside a lane escaping on step " + std::to_string(steps);
      }
    }
    EXPECT_EQ(wrong, 0) << path.name << ", first " << first;
  }
}

// provenLanes on its own: a lane that escapes within the look is never
// proven, and an exact cycle gives the value at the limit.
TEST(ProvenLanes, ExactCyclesGiveTheValueAtTheLimit) {
  // c = -1: 0, -1, 0, -1, ... from z = -1 on, a cycle of two.
  const double cx[kMaxProbeLanes] = {-1, -1, 0.3, -2.5}, cy[kMaxProbeLanes] = {0, 0, 0, 0};
  const double zx[kMaxProbeLanes] = {-1, -1, 0.3, -2.5}, zy[kMaxProbeLanes] = {0, 0, 0, 0};
  double last[kMaxProbeLanes] = {};
  const double threshold = 3.99999976158142;
  for (int32_t stepsLeft : {1, 2, 7, 10}) {
    const int proven = provenLanes(cx, cy, zx, zy, 4, 0xF, stepsLeft, false, threshold, last);
    EXPECT_EQ(proven, 0x3) << "0.3 escapes after a few steps, -2.5 at once";
    const double expected = stepsLeft % 2 ? 0.0 : 1.0;  // z at the limit: 0 or -1
    EXPECT_EQ(last[0], expected) << stepsLeft;
    EXPECT_EQ(last[1], expected) << stepsLeft;
  }
  EXPECT_EQ(provenLanes(cx, cy, zx, zy, 4, 0x2, 5, false, threshold, last), 0x2) << "only the lanes asked about";
}

// A sum equal to the threshold escapes in a look as in the step: c = -2
// from z = 2 stays at 2, whose sum of squares is 4. With the threshold 4 it
// escapes on the look's first step; with the next double above, it is a
// fixed point.
TEST(ProvenLanes, ASumEqualToTheThresholdEscapes) {
  const double cx[1] = {-2}, cy[1] = {0}, zx[1] = {2}, zy[1] = {0};
  for (const bool anyModulusBelowTwo : {false, true}) {
    double last[1] = {};
    EXPECT_EQ(provenLanes(cx, cy, zx, zy, 1, 0x1, 50, anyModulusBelowTwo, 4.0, last), 0) << anyModulusBelowTwo;
    EXPECT_EQ(provenLanes(cx, cy, zx, zy, 1, 0x1, 50, anyModulusBelowTwo, std::nextafter(4.0, 8.0), last), 0x1)
        << anyModulusBelowTwo;
    EXPECT_EQ(last[0], 4.0);
  }
}

// A group of two lanes looks at two orbits only.
TEST(ProvenLanes, ANarrowGroupLooksAtItsOwnLanes) {
  const double cx[2] = {-1, 0.3}, cy[2] = {0, 0}, zx[2] = {-1, 0.3}, zy[2] = {0, 0};
  double last[2] = {};
  EXPECT_EQ(provenLanes(cx, cy, zx, zy, 2, 0x3, 4, false, 3.99999976158142, last), 0x1);
  EXPECT_EQ(last[0], 1.0);
}

// The cycle of disks at the edges of its rounding margins, where no real
// view comes. c = 0 has the fixed point 0: a disk of radius r around it
// steps into one of radius r^2 + 2 kStepError, raised, so r must exceed
// twice the step's rounding bound; and z must lie in the first disk by the
// raised distance.
TEST(CycleOfDisks, KeepsItsRoundingMargins) {
  const double twice = 2 * proof::kStepError;
  for (int period : {1, 3}) {
    EXPECT_FALSE(detail::cycleOfDisksHolds(0, 0, 0, 0, twice * (1 - 0x1p-20), period, 0, 0)) << period;
    EXPECT_FALSE(detail::cycleOfDisksHolds(0, 0, 0, 0, proof::kStepError * 1.5, period, 0, 0)) << period;
    EXPECT_TRUE(detail::cycleOfDisksHolds(0, 0, 0, 0, twice * (1 + 0x1p-20), period, 0, 0)) << period;
  }
  // And the last disk is raised before it is compared with the first: here
  // it comes to 2^-46 (1 + 5 2^-48) rounded, within r, but not once raised.
  EXPECT_FALSE(detail::cycleOfDisksHolds(0, 0, 0, 0, 0x1p-46 * (1 + 11 * 0x1p-49), 1, 0, 0));
  EXPECT_TRUE(detail::cycleOfDisksHolds(0, 0, 0, 0, 0x1p-46 * (1 + 7 * 0x1p-48), 1, 0, 0));
  // z at distance r(1 - 2^-50) from the centre is inside, but not by the margin.
  const double r = 0x1p-30;
  EXPECT_FALSE(detail::cycleOfDisksHolds(0, 0, 0, 0, r, 1, r * (1 - 0x1p-50), 0));
  EXPECT_TRUE(detail::cycleOfDisksHolds(0, 0, 0, 0, r, 1, r * (1 - 0x1p-46), 0));
  // A true cycle of two: c = -1 goes 0, -1, 0.
  EXPECT_TRUE(detail::cycleOfDisksHolds(-1, 0, 0, 0, 0x1p-10, 2, 0, 0));
}

// The real c near `near` whose orbit comes back to 0 after `period` steps, by
// Newton's method on that orbit's last value.
double cycleThroughZero(int period, double near) {
  double c = near;
  for (int round = 0; round < 50; ++round) {
    double z = 0, dz = 0;
    for (int k = 0; k < period; ++k) dz = 2 * z * dz + 1, z = z * z + c;
    c -= z / dz;
  }
  return c;
}

// Every disk of a cycle stays within 1.99 of 0. The cycles through 0 of
// periods 4 to 6 nearest -2 reach out to their c: 1.9408 and 1.9854, each
// held by small disks, and 1.9964, past the bound, refused although its
// disks map into one another.
TEST(CycleOfDisks, StaysWithinTheBoundOfTheProofs) {
  const struct {
    int period;
    double near;
    bool held;
  } cases[] = {{4, -1.9408, true}, {5, -1.9854, true}, {6, -1.9964, false}};
  for (const auto& cycle : cases) {
    const double c = cycleThroughZero(cycle.period, cycle.near);
    ASSERT_NEAR(c, cycle.near, 1e-4) << cycle.period;
    for (const double r : {1e-6, 1e-4})
      EXPECT_EQ(detail::cycleOfDisksHolds(c, 0, 0, 0, r, cycle.period, 0, 0), cycle.held) << cycle.period << " " << r;
  }
}

}  // namespace
}  // namespace esplora
