// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/settled_orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernel.h"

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

// Looks run batch by batch on the AVX2 path; each point must still give the
// escape loop's conta, and its modulus where it escaped, or exactly where
// the caller asks for it.
TEST(LookingForCycles, AgreesWithTheEscapeLoopHuggingTheBoundary) {
  if (!kernelPathAvailable(KernelPath::kAvx2)) GTEST_SKIP() << "no AVX2 on this processor: the looks are not run";
  long long stopped = 0;
  for (const Area& area : kAreas) {
    for (int i = 0; i <= area.size; ++i) {
      std::vector<float> cx(area.size + 1), cy(area.size + 1);
      for (int j = 0; j <= area.size; ++j) {
        cx[j] = area.left + (static_cast<float>(i) * area.side) / static_cast<float>(area.size);
        cy[j] = area.top + (static_cast<float>(j) * area.side) / static_cast<float>(area.size);
      }
      const int n = area.size + 1;
      for (InsideModulus inside : {InsideModulus::kBelowTwo, InsideModulus::kExact}) {
        std::vector<int32_t> conta(n, -7);
        std::vector<float> modulo(n, -7.0f);
        iteratePointsLookingForCycles(KernelPath::kAvx2, cx.data(), cy.data(), n, area.limit, inside, conta.data(),
                                      modulo.data());
        for (int j = 0; j < n; ++j) {
          int32_t c;
          float m;
          escapeLoop(cx[j], cy[j], area.limit, c, m);
          ASSERT_EQ(conta[j], c) << area.name << " " << cx[j] << " " << cy[j] << "i";
          ASSERT_EQ(modulo[j] >= 2.0f, m >= 2.0f) << area.name << " " << cx[j] << " " << cy[j] << "i";
          if (m >= 2.0f || inside == InsideModulus::kExact) {
            ASSERT_EQ(std::memcmp(&modulo[j], &m, sizeof m), 0) << area.name << " " << cx[j] << " " << cy[j] << "i";
          }
          stopped += m < 2.0f && modulo[j] != m;
        }
      }
    }
  }
  EXPECT_GT(stopped, 10000) << "points held by disks are stopped, not iterated";
}

// provenLanes on its own: a lane that escapes within the look is never
// proven, and an exact cycle gives the value at the limit.
TEST(ProvenLanes, ExactCyclesGiveTheValueAtTheLimit) {
  // c = -1: 0, -1, 0, -1, ... from z = -1 on, a cycle of two.
  const double cx[kProbeLanes] = {-1, -1, 0.3, -2.5}, cy[kProbeLanes] = {0, 0, 0, 0};
  const double zx[kProbeLanes] = {-1, -1, 0.3, -2.5}, zy[kProbeLanes] = {0, 0, 0, 0};
  double last[kProbeLanes] = {};
  const double threshold = 3.99999976158142;
  for (int32_t stepsLeft : {1, 2, 7, 10}) {
    const int proven = provenLanes(cx, cy, zx, zy, 0xF, stepsLeft, false, threshold, last);
    EXPECT_EQ(proven, 0x3) << "0.3 escapes after a few steps, -2.5 at once";
    const double expected = stepsLeft % 2 ? 0.0 : 1.0;  // z at the limit: 0 or -1
    EXPECT_EQ(last[0], expected) << stepsLeft;
    EXPECT_EQ(last[1], expected) << stepsLeft;
  }
  EXPECT_EQ(provenLanes(cx, cy, zx, zy, 0x2, 5, false, threshold, last), 0x2) << "only the lanes asked about";
}

}  // namespace
}  // namespace esplora
