// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "engine/mappa.h"
#include "support/plain_view_pass.h"

namespace esplora {
namespace {

Variabili startView(float misura) {
  Variabili v;
  v.sinistra = kStartSinistra;
  v.alto = kStartAlto;
  v.lato = kStartLato;
  v.misura = misura;
  return v;
}

struct MappingCase {
  int index;
  float expected;
};

class StartViewMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(StartViewMapping, ColumnsAndRowsSpanTheSquareAt220) {
  Variabili v = startView(220);
  mapColumn(v, GetParam().index);
  mapRow(v, GetParam().index);
  EXPECT_EQ(v.cx, GetParam().expected);
  EXPECT_EQ(v.cy, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, StartViewMapping,
                         ::testing::Values(MappingCase{0, -2.0f}, MappingCase{110, 0.0f}, MappingCase{220, 2.0f},
                                           MappingCase{55, -1.0f}));

TEST(Mapping, MultipliesBeforeDividing) {
  // (11 * 4) / 223 and 11 * (4 / 223) differ in the last bit of a float.
  Variabili v = startView(223);
  mapColumn(v, 11);
  EXPECT_EQ(v.cx, -1.8026906251907349f);
}

TEST(Mapping, ColumnAndRowUseTheirOwnOrigins) {
  Variabili v = startView(223);
  v.sinistra = -0.7436447f;
  v.alto = 0.25f;
  v.lato = 3e-6f;
  mapColumn(v, 100);
  mapRow(v, 0);
  EXPECT_EQ(v.cx, -0.7436433434486389f);
  EXPECT_EQ(v.cy, 0.25f);
}

// Every column and row of the start view and of a zoomed view whose side is
// no power of two, against the test's own mapping: any product or quotient
// taken wider than 32 bits moves some of them.
TEST(Mapping, EveryColumnAndRowOfAViewIsRoundedStepByStep) {
  struct View {
    float sinistra, alto, lato;
  };
  for (const View view : {View{-2, -2, 4}, View{-1.1031390f, -0.9237669f, 0.8968610f}}) {
    Variabili v = startView(223);
    v.sinistra = view.sinistra;
    v.alto = view.alto;
    v.lato = view.lato;
    for (int k = 0; k <= 223; ++k) {
      mapColumn(v, k);
      mapRow(v, k);
      ASSERT_EQ(v.cx, testing::plain::mapped(view.sinistra, k, view.lato, 223)) << view.lato << " column " << k;
      ASSERT_EQ(v.cy, testing::plain::mapped(view.alto, k, view.lato, 223)) << view.lato << " row " << k;
    }
  }
}

size_t distinctColumns(float lato) {
  Variabili v = startView(223);
  v.sinistra = -0.75f;
  v.lato = lato;
  std::set<float> seen;
  for (int i = 0; i <= 223; ++i) {
    mapColumn(v, i);
    seen.insert(v.cx);
  }
  return seen.size();
}

TEST(Mapping, DeepViewsCollapseOntoTheFloatGrid) {
  EXPECT_EQ(distinctColumns(1e-6f), 18u);
  EXPECT_EQ(distinctColumns(1e-4f), 224u);
}

}  // namespace
}  // namespace esplora
