// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/disegnamandelbrot.h"

#include "engine/coloremandelbrot.h"
#include "engine/view_palette.h"
#include "render/bitmap_file.h"
#include "render/point_sweep.h"

namespace esplora {

// Renders the view a column at a time: sweepColumns iterates the points, the palette turns each
// count and modulus into a colour, and both panels receive the same column. The picture is saved
// from Pic1's retained image, which reaches the screen only at the closing refresh, while Pic2
// shows each column as it comes.
void disegnamandelbrot(Form1State& form, KernelPath path) {
  Variabili& v = form.var;
  v.aspetto = form.window.aspectListIndex();
  const int16_t schema = form.window.colourListIndex();
  form.Pic1.setRetainedDrawing(true);
  form.Pic2.setRetainedDrawing(false);
  v.maxiter += 30;
  // With a 223-pixel panel the sweep covers 0 to 223, so row and column 223 are iterated but
  // dropped by the panels.
  v.misura = form.Pic1.interiorHeight();
  const ViewPalette palette(schema, v.aspetto);
  // coloremandelbrot's results outlive the pass (the channels and the mark
  // colour) only through the last escaped point, so it is called for that one.
  Variabili lastEscaped;
  bool anyEscaped = false;
  sweepColumns(v, form.buffers, path, [&](int i, const int32_t* conta, const float* modulo, int rows) {
    Colore* colours = form.buffers.colours.data();
    palette.colourPoints(conta, modulo, rows, colours);
    form.Pic1.setColumn(i, colours, rows);
    form.Pic2.setColumn(i, colours, rows);
    // Searched from the bottom up, and columns arrive in order, so what remains at the end is the
    // last escaped point of the whole pass.
    for (int j = rows - 1; j >= 0; --j) {
      if (!escaped(modulo[j])) continue;
      lastEscaped.conta = conta[j];
      lastEscaped.modulo = modulo[j];
      anyEscaped = true;
      break;
    }
  });
  if (anyEscaped) {
    lastEscaped.aspetto = v.aspetto;
    form.Pic1.setDrawingColour(coloremandelbrot(v, schema, colourIndex(lastEscaped)));
  }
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
