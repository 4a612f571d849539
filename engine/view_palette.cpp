// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/view_palette.h"

#include <cstring>

#include "engine/calcolapunto.h"

namespace esplora {
namespace {

Colore colourAt(int16_t schema, double indice) {
  Variabili scratch;
  coloremandelbrot(scratch, schema, indice);
  return pixelColour(scratch);
}

// Four points at a time in plain vectors (the compiler picks the processor's
// widest), so that the shade index costs no branch.
using Floats = float __attribute__((vector_size(16)));
using Doubles = double __attribute__((vector_size(32)));
using Ints = int32_t __attribute__((vector_size(16)));
constexpr int kWidth = 4;

// Indices of the shades table: indice3D clamped to kSaturated, or the entry
// after it (black) for a point that did not escape.
Ints shadeIndices(const float* modulo, int saturated) {
  Floats m;
  std::memcpy(&m, modulo, sizeof m);
  const Doubles d = __builtin_convertvector(m, Doubles);
  // indice3D's operations in its order; its rounding too, for every index
  // below 2^52, and larger ones are clamped anyway.
  const Doubles indice = (((d * d) * 10.0 + 1.0) + 0x1p52) - 0x1p52;
  const Doubles clamped = indice < saturated ? indice : static_cast<double>(saturated);  // NaN: saturated
  const Ints whole = __builtin_convertvector(clamped, Ints);
  const Ints escapedLane = m >= 2.0f;  // the escape rule of escaped(), lane by lane
  return escapedLane ? whole : saturated + 1;
}

}  // namespace

ViewPalette::ViewPalette(int16_t schema, int16_t aspetto) : banded_(aspetto == 0) {
  for (int32_t conta = 0; conta < 8; ++conta) bands_[conta] = colourAt(schema, indice2D(conta));
  for (int32_t conta = 8; conta < 16; ++conta) bands_[conta] = kNero;
  for (int indice = 0; indice <= kSaturated; ++indice) shades_[indice] = colourAt(schema, indice);
  shades_[kSaturated + 1] = kNero;
}

void ViewPalette::colourPoints(const int32_t* conta, const float* modulo, int count, Colore* colours) const {
  if (banded_) {
    // indice2D depends on conta mod 8 only, which conta & 7 is for the
    // positive counts of escaped points. A bit more picks black, with no
    // branch to wait on where the set's edge falls.
    for (int j = 0; j < count; ++j) colours[j] = bands_[(conta[j] & 7) | !escaped(modulo[j]) << 3];
    return;
  }
  for (int j = 0; j < count; j += kWidth) {
    const int n = count - j < kWidth ? count - j : kWidth;
    float last[kWidth] = {};  // past the end: points that did not escape
    if (n < kWidth) std::memcpy(last, modulo + j, n * sizeof(float));
    const Ints index = shadeIndices(n < kWidth ? last : modulo + j, kSaturated);
    for (int k = 0; k < n; ++k) colours[j + k] = shades_[index[k]];
  }
}

}  // namespace esplora
