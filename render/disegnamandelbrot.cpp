#include "render/disegnamandelbrot.h"

#include "engine/calcolapunto.h"
#include "engine/coloremandelbrot.h"
#include "engine/mappa.h"
#include "render/bitmap_file.h"

namespace esplora {

void disegnamandelbrot(Form1State& form) {
  Variabili& v = form.var;
  v.aspetto = form.window.aspectListIndex();
  form.Pic1.setRetainedDrawing(true);
  form.Pic2.setRetainedDrawing(false);
  v.maxiter += 30;
  v.misura = form.Pic1.interiorHeight();
  const int last = static_cast<int>(v.misura);
  for (int i = 0; i <= last; ++i) {
    mapColumn(v, i);
    for (int j = 0; j <= last; ++j) {
      mapRow(v, j);
      calcolapunto(v);
      Colore colour = kNero;
      if (escaped(v)) {
        const double indice = colourIndex(v);
        form.Pic1.setDrawingColour(coloremandelbrot(v, form.window.colourListIndex(), indice));
        colour = pixelColour(v);
      }
      const float x = static_cast<float>(i);
      const float y = static_cast<float>(j);
      form.Pic1.setPoint(x, y, colour);
      form.Pic2.setPoint(x, y, colour);
    }
  }
  writeBitmap(kPictureFile, form.Pic1.retainedImage());
  form.window.setWaitNoticeVisible(false);
  refreshWindow(form);
}

void Command1_Click(Form1State& form) {
  form.var.lato = kStartLato;
  form.var.sinistra = kStartSinistra;
  form.var.alto = kStartAlto;
  form.var.maxiter = 150;
  disegnamandelbrot(form);
}

}  // namespace esplora
