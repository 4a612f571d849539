// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/view_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/calcolapunto.h"

namespace esplora {
namespace {

Colore computed(int16_t schema, int16_t aspetto, int32_t conta, float modulo) {
  Variabili v;
  v.aspetto = aspetto;
  v.conta = conta;
  v.modulo = modulo;
  if (!escaped(v)) return kNero;
  coloremandelbrot(v, schema, colourIndex(v));
  return pixelColour(v);
}

// Some moduli of points that did not escape, then of escaped points: a
// spread from 2 to far away, and the floats on either side of every point
// where the shade's rounding moves to the next index. The list ends on
// escaped points, so that a column cut short anywhere near its end still
// ends on one.
std::vector<float> moduli() {
  std::vector<float> moduli;
  for (float m : {0.0f, -0.0f, 0.5f, 1.9999999f, std::numeric_limits<float>::quiet_NaN()}) moduli.push_back(m);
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

TEST(ViewPalette, GivesWhatColoremandelbrotGivesAndBlackInside) {
  const std::vector<float> modulo = moduli();
  const int n = static_cast<int>(modulo.size());
  std::vector<Colore> colours(n);
  for (int16_t schema = kNessuno; schema <= kBiancoENero; ++schema)
    for (int16_t aspetto : {0, 1, -1}) {
      const ViewPalette palette(schema, aspetto);
      for (int32_t steps : {1, 2, 7, 8, 9, 180, 1000007, std::numeric_limits<int32_t>::max()}) {
        const std::vector<int32_t> conta(n, steps);
        // Odd counts too: the pass hands over columns of any length.
        for (int count : {n, n - 1, n - 2, n - 3}) {
          colours.assign(n, 0xDEAD);
          palette.colourPoints(conta.data(), modulo.data(), count, colours.data());
          int wrong = 0;
          for (int k = 0; k < n; ++k) {
            const Colore expected = k < count ? computed(schema, aspetto, steps, modulo[k]) : 0xDEAD;
            if (colours[k] == expected) continue;
            if (++wrong <= 3)
              ADD_FAILURE() << "scheme " << schema << " look " << aspetto << " conta " << steps << " modulo "
                            << modulo[k] << " count " << count;
          }
        }
      }
    }
}

}  // namespace
}  // namespace esplora
