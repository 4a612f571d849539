// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/mappa.h"

namespace esplora {

void mapColumn(Variabili& v, int i) {
  // With lato 4 and misura 400, column 100 gives 400 / 400 = 1 past sinistra.
  const float step = static_cast<float>(i) * v.lato;
  v.cx = v.sinistra + step / v.misura;
}

void mapRow(Variabili& v, int j) {
  // misura must not be 0: row 0 would then divide 0 by 0, a NaN.
  const float step = static_cast<float>(j) * v.lato;
  v.cy = v.alto + step / v.misura;
}

}  // namespace esplora
