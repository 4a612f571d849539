// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/coloremandelbrot.h"

namespace esplora {

// Turns an escaped point's count or modulus into a colour. For the view pass, the index from
// colourIndex goes in as resto, and coloremandelbrot leaves unclamped channels in v, which
// pixelColour then rounds and clamps, so it must run first. The enlarged render needs only the
// count.
double colourIndex(const Variabili& v) {
  if (v.aspetto == 0) return indice2D(v.conta);
  return indice3D(v.modulo);
}

Colore coloremandelbrot(Variabili& v, int16_t schema, double resto) {
  // The mark colours go through the colour builder like any other: "Oro"
  // asks for blue 256 and gets 255.
  constexpr Colore kMarkRosso = rgb(90, 90, 90), kMarkVerde = rgb(255, 100, 30), kMarkBlu = rgb(255, 200, 0),
                   kMarkViola = rgb(0, 200, 0), kMarkGiallo = rgb(0, 0, 250), kMarkOro = rgb(50, 50, 256),
                   kMarkVerdeAcqua = rgb(255, 100, 0), kMarkBiancoENero = rgb(255, 0, 0);
  // The banded index peaks at 113, giving 226, but the shaded one is unbounded: modulus 4 gives
  // 161, so 322, which saturates.
  const double due_r = 2.0 * resto;
  switch (schema) {
    case kVerde:
      v.rosso = 0, v.verde = due_r, v.blu = 0;
      return kMarkVerde;
    case kBlu:
      v.rosso = 0, v.verde = 0, v.blu = due_r;
      return kMarkBlu;
    case kViola:
      v.rosso = due_r, v.verde = 0, v.blu = due_r;
      return kMarkViola;
    case kGiallo:
      v.rosso = due_r, v.verde = due_r, v.blu = 0;
      return kMarkGiallo;
    case kOro:
      v.rosso = 2.4 * resto, v.verde = due_r, v.blu = 0;
      return kMarkOro;
    case kVerdeAcqua:
      v.rosso = 0, v.verde = due_r, v.blu = due_r;
      return kMarkVerdeAcqua;
    case kBiancoENero:
      v.rosso = due_r, v.verde = due_r, v.blu = due_r;
      return kMarkBiancoENero;
    case kRosso:
    default:  // nothing chosen draws as "Rosso"
      v.rosso = due_r, v.verde = 0, v.blu = 0;
      return kMarkRosso;
  }
}

Colore enlargedPalette(int32_t conta) {
  const double c = conta;
  // Red reaches 255 first, at conta 117 (255.5), then green at 128 and blue at 255.
  return rgb(1.5 * c + 80.0, 2.0 * c, c);
}

}  // namespace esplora
