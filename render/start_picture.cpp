// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/start_picture.h"

#include "engine/calcolapunto.h"
#include "engine/coloremandelbrot.h"
#include "engine/mappa.h"

namespace esplora {

// Maps, iterates and colours the start view pixel by pixel; points that do not escape keep the
// black the raster was filled with.
Raster startPicture() {
  constexpr int kSize = 220;
  Variabili v;
  v.sinistra = kStartSinistra;
  v.alto = kStartAlto;
  v.lato = kStartLato;
  v.misura = kSize;
  v.maxiter = 20;
  v.aspetto = -1;
  Raster picture(kSize, kSize, kNero);
  for (int i = 0; i < kSize; ++i) {
    mapColumn(v, i);
    for (int j = 0; j < kSize; ++j) {
      mapRow(v, j);
      calcolapunto(v);
      if (!escaped(v)) continue;
      // Called for what it leaves in v, from which pixelColour then takes the colour.
      coloremandelbrot(v, kNessuno, colourIndex(v));
      picture.at(i, j) = pixelColour(v);
    }
  }
  return picture;
}

}  // namespace esplora
