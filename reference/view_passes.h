// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calcolapunto.h"
#include "engine/coloremandelbrot.h"
#include "engine/mappa.h"
#include "render/bitmap_file.h"
#include "render/disegnamandelbrot.h"
#include "render/form1_state.h"

namespace esplora::testing {

// The view pass point after point, each pixel mapped, iterated and plotted
// before the next, with the program's own mapping, iteration and colours:
// what the batched passes must reproduce exactly, on any view. That those
// pieces are right is checked against tests/support/plain_view_pass.h.
inline void referenceViewPass(Form1State& form) {
  Variabili& v = form.var;
  v.aspetto = form.window.aspectListIndex();
  form.Pic1.setRetainedDrawing(true);
  form.Pic2.setRetainedDrawing(false);
  v.maxiter += 30;
  v.misura = form.Pic1.interiorHeight();
  for (int i = 0; i <= v.misura; ++i) {
    mapColumn(v, i);
    for (int j = 0; j <= v.misura; ++j) {
      mapRow(v, j);
      calcolapunto(v);
      Colore colour = kNero;
      if (escaped(v)) {
        const double indice = colourIndex(v);
        form.Pic1.setDrawingColour(coloremandelbrot(v, form.window.colourListIndex(), indice));
        colour = pixelColour(v);
      }
      form.Pic1.setPoint(static_cast<float>(i), static_cast<float>(j), colour);
      form.Pic2.setPoint(static_cast<float>(i), static_cast<float>(j), colour);
    }
  }
  std::vector<unsigned char> bytes;
  writeBitmap(kPictureFile, form.Pic1.retainedImage(), bytes);
  form.window.setWaitNoticeVisible(false);
  refreshWindow(form);
}

inline void referenceEnlargedPass(Form1State& form) {
  Variabili& v = form.var;
  form.window.setWaitNoticeVisible(true);
  form.Picesp.setVisible(true);
  refreshWindow(form);
  v.maxiter = 255;
  v.misura = form.Picesp.interiorHeight();
  for (int i = 0; i <= v.misura; ++i) {
    mapColumn(v, i);
    for (int j = 0; j <= v.misura; ++j) {
      mapRow(v, j);
      calcolapunto(v);
      form.Picesp.setPoint(static_cast<float>(i), static_cast<float>(j), escaped(v) ? enlargedPalette(v.conta) : kNero);
    }
  }
  form.window.setWaitNoticeVisible(false);
}

}  // namespace esplora::testing
