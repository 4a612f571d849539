// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/colore.h"
#include "engine/variabili.h"

namespace esplora {

// Positions of the colour list's items.
enum Schema : int16_t {
  kNessuno = -1,
  kRosso = 0,
  kVerde = 1,
  kBlu = 2,
  kViola = 3,
  kGiallo = 4,
  kOro = 5,
  kVerdeAcqua = 6,
  kBiancoENero = 7,
};

// The banded look: ((conta * 10000) mod 128) + 1, that is 16 * (conta mod 8) + 1.
// The product is 64-bit: the same value while conta * 10000 fits in 32 bits,
// and still defined past that.
inline int32_t indice2D(int32_t conta) {
  return static_cast<int32_t>((static_cast<int64_t>(conta) * 10000) % 128) + 1;
}

// The shaded look: modulo^2 * 10 + 1 in 64 bits, rounded ties-to-even. Not
// bounded to 16 bits: the colour builder saturates what lies past 255.
inline double indice3D(float modulo) {
  const double m = modulo;
  return roundHalfEven(m * m * 10.0 + 1.0);
}

// The index of an escaped point: 2-D for aspetto 0, 3-D for anything else.
double colourIndex(const Variabili& v);

// Sets rosso, verde and blu for the colour scheme chosen in the colour list
// (index `schema`, -1 when nothing is chosen) and returns the scheme's mark
// colour, which the caller makes the view panel's drawing colour.
Colore coloremandelbrot(Variabili& v, int16_t schema, double resto);

// The colour of an escaped point in the view pass, from rosso, verde, blu.
inline Colore pixelColour(const Variabili& v) { return rgb(v.rosso, v.verde, v.blu); }

// The fixed palette of the enlarged render for an escaped point.
Colore enlargedPalette(int32_t conta);

}  // namespace esplora
