// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/espandi.h"

#include <array>

#include "engine/coloremandelbrot.h"
#include "render/point_sweep.h"

namespace esplora {

void Cmdespandi_Click(Form1State& form, KernelPath path) {
  Variabili& v = form.var;
  form.window.setWaitNoticeVisible(true);
  form.Picesp.setVisible(true);
  refreshWindow(form);
  v.maxiter = 255;
  v.misura = form.Picesp.interiorHeight();
  // No point takes more than 255 steps, so every colour is known beforehand.
  // The upper half is black, for the points that did not escape: a count
  // and a bit make the index, and no branch waits on where the set's edge
  // falls.
  std::array<Colore, 512> palette;
  for (int32_t conta = 0; conta <= 255; ++conta) palette[conta] = enlargedPalette(conta), palette[256 + conta] = kNero;
  sweepColumns(v, form.buffers, path, [&](int i, const int32_t* conta, const float* modulo, int rows) {
    form.Picesp.drawColumn(i, rows, [&](int j) { return palette[conta[j] | !escaped(modulo[j]) << 8]; });
  });
  form.window.setWaitNoticeVisible(false);
}

}  // namespace esplora
