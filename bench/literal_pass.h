#pragma once

#include <vector>

#include "engine/calcolapunto.h"
#include "engine/coloremandelbrot.h"
#include "engine/mappa.h"
#include "render/bitmap_file.h"
#include "render/disegnamandelbrot.h"

namespace esplora {

// "Mandelbrot" done the plain way, the yardstick of the fast pass: every
// pixel mapped, iterated and coloured by itself and set in both panels, then
// uffa.bmp written.
inline void literalCommand1Click(Form1State& form) {
  Variabili& v = form.var;
  v.lato = kStartLato;
  v.sinistra = kStartSinistra;
  v.alto = kStartAlto;
  v.maxiter = 150;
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
        form.Pic1.setDrawingColour(coloremandelbrot(v, form.window.colourListIndex(), colourIndex(v)));
        colour = pixelColour(v);
      }
      form.Pic1.setPoint(static_cast<float>(i), static_cast<float>(j), colour);
      form.Pic2.setPoint(static_cast<float>(i), static_cast<float>(j), colour);
    }
  }
  writeBitmap(kPictureFile, form.Pic1.retainedImage(), form.buffers.bitmap);
  form.window.setWaitNoticeVisible(false);
  refreshWindow(form);
}

}  // namespace esplora
