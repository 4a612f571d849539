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

}  // namespace
}  // namespace esplora
