#include "render/disegnamandelbrot.h"

#include "engine/coloremandelbrot.h"
#include "render/bitmap_file.h"
#include "render/point_sweep.h"

namespace esplora {

void disegnamandelbrot(Form1State& form, KernelPath path) {
  Variabili& v = form.var;
  v.aspetto = form.window.aspectListIndex();
  form.Pic1.setRetainedDrawing(true);
  form.Pic2.setRetainedDrawing(false);
  v.maxiter += 30;
  v.misura = form.Pic1.interiorHeight();
  sweepPoints(v, form.buffers, path, [&](int i, int j) {
    Colore colour = kNero;
    if (escaped(v)) {
      const double indice = colourIndex(v);
      form.Pic1.setDrawingColour(coloremandelbrot(v, form.window.colourListIndex(), indice));
      colour = pixelColour(v);
    }
    form.Pic1.setPoint(i, j, colour);
    form.Pic2.setPoint(i, j, colour);
  });
  writeBitmap(kPictureFile, form.Pic1.retainedImage(), form.buffers.bitmap);
  form.window.setWaitNoticeVisible(false);
  refreshWindow(form);
}

void Command1_Click(Form1State& form, KernelPath path) {
  form.var.lato = kStartLato;
  form.var.sinistra = kStartSinistra;
  form.var.alto = kStartAlto;
  form.var.maxiter = 150;
  disegnamandelbrot(form, path);
}

}  // namespace esplora
