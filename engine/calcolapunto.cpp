// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calcolapunto.h"

#include <cmath>

namespace esplora {

// Iterates in doubles on locals, rounding only the modulus to float, and writes the results into v
// once at the end.
void calcolapunto(Variabili& v) {
  const double cx = v.cx;
  const double cy = v.cy;
  double zx = 0;
  double zy = 0;
  int32_t conta = 0;
  float modulo;
  for (;;) {
    const double nx = (zx * zx - zy * zy) + cx;
    const double ny = (2.0 * zx) * zy + cy;
    modulo = static_cast<float>(std::sqrt(nx * nx + ny * ny));
    ++conta;
    zx = nx;
    zy = ny;
    if (modulo >= 2.0f) break;
    // Tested by equality after the increment, so a limit below 1 would miss this stop.
    if (conta == v.maxiter) break;
  }
  v.zx = zx;
  v.zy = zy;
  v.conta = conta;
  v.modulo = modulo;
}

}  // namespace esplora
