// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/coloremandelbrot.h"

namespace esplora {
namespace {

// Checks how a step count or a modulus becomes a colour index, and how that index becomes a packed
// pixel. colourIndex picks indice2D or indice3D by aspetto; coloremandelbrot turns an index into
// channel values left in Variabili and returns a separate mark colour. pixelColour reads those
// channels, so it has to come after coloremandelbrot. Packed colours are mostly split into Rgb, so
// that a mismatch prints three channels instead of one number.
struct Rgb {
  int r, g, b;
};

Rgb channels(Colore c) { return {red(c), green(c), blue(c)}; }

// EXPECT_EQ on two Rgb values needs this operator, and prints them through the operator<< below.
bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

TEST(ColourBuilder, PacksRedInTheLowByteAndClamps) {
  EXPECT_EQ(rgb(1, 2, 3), 0x00030201u);
  EXPECT_EQ(rgb(256, 300, 255), 0x00FFFFFFu);
  EXPECT_EQ(rgb(81.5, 84.5, 0.5), rgb(82, 84, 0));  // ties to even
  // Neither infinity nor 1e300 fits an integer, so the clamp has to come before the conversion,
  // which is undefined out of range.
  EXPECT_EQ(rgb(std::numeric_limits<double>::infinity(), 0, 1e300), rgb(255, 0, 255));
  EXPECT_EQ(rgb(254.5, 254.6, 255.4), 0x00FFFF00u | 254u);  // 254.5 ties down to 254
  // Negative values and NaN both end at 0, and 0.49 rounds down to it.
  EXPECT_EQ(rgb(-3, std::numeric_limits<double>::quiet_NaN(), 0.49), 0u);
}

TEST(IndexRules, BandsRepeatEveryEightSteps) {
  const int32_t expected[] = {1, 17, 33, 49, 65, 81, 97, 113};
  for (int32_t conta = 0; conta < 40; ++conta) EXPECT_EQ(indice2D(conta), expected[conta % 8]) << conta;
  EXPECT_EQ(indice2D(7), 113);
  EXPECT_EQ(indice2D(16), 1);
}

TEST(IndexRules, BandsStayDefinedPastThirtyTwoBitProducts) {
  EXPECT_EQ(indice2D(1'000'000), 1);  // 10^10 does not fit in 32 bits
  EXPECT_EQ(indice2D(1'000'007), 113);
}

TEST(IndexRules, ShadeRoundsTiesToEven) {
  // The expected values fit 10 * modulo^2 + 1: 2.0 gives 41, and 2.5 gives 62.5 + 1 = 63.5.
  EXPECT_EQ(indice3D(2.0f), 41);
  EXPECT_EQ(indice3D(2.5f), 64);   // 63.5
  EXPECT_EQ(indice3D(3.5f), 124);  // 123.5
  EXPECT_EQ(indice3D(2.8284270763397217f), 81);
}

TEST(IndexRules, AspectChoosesTheRule) {
  Variabili v;
  // For these inputs the two rules disagree, 113 from conta and 64 from modulo, so the result
  // shows which one ran.
  v.conta = 7;
  v.modulo = 2.5f;
  v.aspetto = 0;
  EXPECT_EQ(colourIndex(v), 113);
  v.aspetto = 1;
  EXPECT_EQ(colourIndex(v), 64);
  v.aspetto = -1;  // nothing chosen shades like "3-D"
  EXPECT_EQ(colourIndex(v), 64);
}

struct SchemeCase {
  int16_t schema;
  Rgb pixel;  // at index 17 (2r = 34, Oro red 40.8)
  // What coloremandelbrot returns, while pixel comes from the channels it leaves behind.
  Rgb mark;
};

class SchemeTable : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTable, ChannelsAndMarkColour) {
  Variabili v;
  const Colore mark = coloremandelbrot(v, GetParam().schema, 17);
  EXPECT_EQ(channels(pixelColour(v)), GetParam().pixel);
  EXPECT_EQ(channels(mark), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    EveryItem, SchemeTable,
    ::testing::Values(SchemeCase{kRosso, {34, 0, 0}, {90, 90, 90}}, SchemeCase{kVerde, {0, 34, 0}, {255, 100, 30}},
                      SchemeCase{kBlu, {0, 0, 34}, {255, 200, 0}}, SchemeCase{kViola, {34, 0, 34}, {0, 200, 0}},
                      SchemeCase{kGiallo, {34, 34, 0}, {0, 0, 250}}, SchemeCase{kOro, {41, 34, 0}, {50, 50, 255}},
                      SchemeCase{kVerdeAcqua, {0, 34, 34}, {255, 100, 0}},
                      SchemeCase{kBiancoENero, {34, 34, 34}, {255, 0, 0}},
                      SchemeCase{kNessuno, {34, 0, 0}, {90, 90, 90}}));

TEST(SchemeTable, EveryCallOverwritesAllThreeChannels) {
  Variabili v;
  coloremandelbrot(v, kBiancoENero, 100);
  // The grey call leaves a value in all three channels, so red and green are 0 here only if the
  // blue scheme writes them too.
  coloremandelbrot(v, kBlu, 10);
  EXPECT_EQ(v.rosso, 0);
  EXPECT_EQ(v.verde, 0);
  EXPECT_EQ(v.blu, 20);
}

TEST(SchemeTable, GoldRedOverTheBands) {
  // Red is 2.4 times the index: 17 gives 40.8, so 41, and the last band's 113 gives 271.2, clamped
  // to 255.
  const int expected[] = {2, 41, 79, 118, 156, 194, 233, 255};
  for (int32_t conta = 0; conta < 8; ++conta) {
    Variabili v;
    coloremandelbrot(v, kOro, indice2D(conta));
    EXPECT_EQ(red(pixelColour(v)), expected[conta]) << conta;
  }
  Variabili v;
  coloremandelbrot(v, kOro, indice2D(7));
  // The field keeps the unrounded, unclamped 271.2; rounding and clamping show only in the packed
  // pixel.
  EXPECT_EQ(v.rosso, 2.4 * 113);
  EXPECT_EQ(channels(pixelColour(v)), (Rgb{255, 226, 0}));
}

TEST(SchemeTable, GreysClampAt255) {
  Variabili v;
  coloremandelbrot(v, kBiancoENero, 41);
  EXPECT_EQ(channels(pixelColour(v)), (Rgb{82, 82, 82}));
  // 128 is the first index whose double, 256, passes 255; 127 would still give 254.
  coloremandelbrot(v, kBiancoENero, 128);
  EXPECT_EQ(channels(pixelColour(v)), (Rgb{255, 255, 255}));
}

// Past the 16-bit limits the channels saturate rather than wrap: every
// scheme looks as it does from index 128 on, where all its channels are full.
TEST(SchemeTable, IndicesBeyondSixteenBitsSaturate) {
  // Walks the schemes by number, so it relies on kNessuno being the lowest and kBiancoENero the
  // highest.
  for (int16_t schema = kNessuno; schema <= kBiancoENero; ++schema) {
    Variabili saturated;
    coloremandelbrot(saturated, schema, 128);
    for (float modulo : {57.3f, 1e6f, 3e38f, std::numeric_limits<float>::infinity()}) {
      Variabili v;
      coloremandelbrot(v, schema, indice3D(modulo));
      EXPECT_EQ(pixelColour(v), pixelColour(saturated)) << modulo << " schema " << schema;
    }
  }
  Variabili v;
  // 2.4 * 13654 = 32769.6 is past 32767, while green's 27308 still fits, so red is tested alone.
  coloremandelbrot(v, kOro, 13654);  // past the 16-bit gold red
  EXPECT_EQ(channels(pixelColour(v)), (Rgb{255, 255, 0}));
}

TEST(EnlargedPalette, RedRoundsTiesToEven) {
  // The reds fit 80 + 1.5 * index, with green twice the index and blue the index itself. Index 1
  // gives 81.5, so 82, but index 3 gives 84.5, so 84; rounding halves up would give 85.
  EXPECT_EQ(channels(enlargedPalette(1)), (Rgb{82, 2, 1}));
  EXPECT_EQ(channels(enlargedPalette(3)), (Rgb{84, 6, 3}));
  EXPECT_EQ(channels(enlargedPalette(5)), (Rgb{88, 10, 5}));
  EXPECT_EQ(channels(enlargedPalette(116)), (Rgb{254, 232, 116}));
  EXPECT_EQ(channels(enlargedPalette(117)), (Rgb{255, 234, 117}));
  EXPECT_EQ(channels(enlargedPalette(128)), (Rgb{255, 255, 128}));
  EXPECT_EQ(channels(enlargedPalette(255)), (Rgb{255, 255, 255}));
}

}  // namespace
}  // namespace esplora
