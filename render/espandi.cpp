#include "render/espandi.h"

#include "engine/calcolapunto.h"
#include "engine/coloremandelbrot.h"
#include "engine/mappa.h"

namespace esplora {

void Cmdespandi_Click(Form1State& form) {
  Variabili& v = form.var;
  form.window.setWaitNoticeVisible(true);
  form.Picesp.setVisible(true);
  refreshWindow(form);
  v.maxiter = 255;
  v.misura = form.Picesp.interiorHeight();
  const int last = static_cast<int>(v.misura);
  for (int i = 0; i <= last; ++i) {
    mapColumn(v, i);
    for (int j = 0; j <= last; ++j) {
      mapRow(v, j);
      calcolapunto(v);
      const Colore colour = escaped(v) ? enlargedPalette(v.conta) : kNero;
      form.Picesp.setPoint(static_cast<float>(i), static_cast<float>(j), colour);
    }
  }
  form.window.setWaitNoticeVisible(false);
}

}  // namespace esplora
