// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom/calcolazona.h"

#include <algorithm>
#include <cmath>

#include "render/disegnamandelbrot.h"

namespace esplora {

// Turns the selected square into a new view, then has it rendered.
void calcolazona(Variabili& v, const Selezione& sel, float H) {
  const float d = std::fabs(sel.x1 - sel.x2);
  if (d == 0.0f) return;
  const float left = std::min(sel.x1, sel.x2);
  const float top = sel.y2 >= sel.y1 ? sel.y1 : sel.y1 - d;
  // Both offsets need the old side, so lato changes last. With H = 200, lato = 3 and x from 50 to
  // 100, sinistra grows by 0.75 and lato becomes 0.75.
  const float offsetX = (left / H) * v.lato;
  const float offsetY = (top / H) * v.lato;
  v.sinistra = v.sinistra + offsetX;
  v.alto = v.alto + offsetY;
  v.lato = (d * v.lato) / H;
}

void CmdIngrandisci_Click(Form1State& form, const Selezione& sel) {
  form.window.setWaitNoticeVisible(true);
  // Refreshed before the render starts, so that the notice shows during it.
  refreshWindow(form);
  calcolazona(form.var, sel, form.Pic1.interiorHeight());
  disegnamandelbrot(form);
}

}  // namespace esplora
