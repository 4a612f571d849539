#include "render/espandi.h"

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
  sweepPoints(v, form.buffers, path, [&](int i, int j) {
    const Colore colour = escaped(v) ? enlargedPalette(v.conta) : kNero;
    form.Picesp.setPoint(i, j, colour);
  });
  form.window.setWaitNoticeVisible(false);
}

}  // namespace esplora
