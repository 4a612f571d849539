#include "engine/view_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace esplora {
namespace {

Colore computed(int16_t schema, int16_t aspetto, int32_t conta, float modulo) {
  Variabili v;
  v.aspetto = aspetto;
  v.conta = conta;
  v.modulo = modulo;
  coloremandelbrot(v, schema, colourIndex(v));
  return pixelColour(v);
}

// Escaped moduli: a spread from 2 to far away, and the floats on either side
// of every point where the shade's rounding moves to the next index.
std::vector<float> escapedModuli() {
  std::vector<float> moduli;
  for (float m = 2.0f; m < 40.0f; m *= 1.0001f) moduli.push_back(m);
  for (int indice = 41; indice <= 400; ++indice) {
    float m = static_cast<float>(std::sqrt((indice - 1.5) / 10.0));
    for (int k = 0; k < 4; ++k) m = std::nextafter(m, 0.0f);
    for (int k = 0; k < 8; ++k, m = std::nextafter(m, 100.0f))
      if (m >= 2.0f) moduli.push_back(m);
  }
  for (float m : {1e6f, 3e38f, std::numeric_limits<float>::infinity()}) moduli.push_back(m);
  return moduli;
}

TEST(ViewPalette, GivesWhatColoremandelbrotGivesForEveryEscapedPoint) {
  const std::vector<float> moduli = escapedModuli();
  for (int16_t schema = kNessuno; schema <= kBiancoENero; ++schema)
    for (int16_t aspetto : {0, 1, -1}) {
      const ViewPalette palette(schema, aspetto);
      int wrong = 0;
      for (int32_t conta : {1, 2, 7, 8, 9, 180, 1000007, std::numeric_limits<int32_t>::max()})
        for (float modulo : moduli) {
          if (palette.colourOf(conta, modulo) == computed(schema, aspetto, conta, modulo)) continue;
          if (++wrong <= 3)
            ADD_FAILURE() << "scheme " << schema << " look " << aspetto << " conta " << conta << " modulo " << modulo;
        }
    }
}

// A pass looks every point up before it knows whether it escaped.
TEST(ViewPalette, PointsThatDidNotEscapeStayInsideTheTables) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const ViewPalette shaded(kOro, 1);
  EXPECT_EQ(shaded.colourOf(180, nan), shaded.colourOf(1, inf));
  EXPECT_EQ(shaded.colourOf(180, 0.0f), computed(kOro, 1, 1, 0.0f));
  const ViewPalette banded(kOro, 0);
  EXPECT_EQ(banded.colourOf(0, nan), banded.colourOf(8, 2.0f));
  EXPECT_EQ(banded.colourOf(-5, 1.0f), banded.colourOf(3, 2.0f));
  EXPECT_EQ(banded.colourOf(std::numeric_limits<int32_t>::min(), 1.0f), banded.colourOf(8, 2.0f));
}

}  // namespace
}  // namespace esplora
