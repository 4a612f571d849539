#pragma once

#include <algorithm>

#include "engine/calcolapunto.h"
#include "engine/kernel.h"
#include "engine/mappa.h"
#include "render/pass_buffers.h"

namespace esplora {

// Maps and iterates every point (i, j) with 0 <= i, j <= misura, column by
// column, a whole column in one batch, and calls plotColumn(i, conta,
// modulo, rows) for each column in order, with each row's conta and modulo
// as calcolapunto leaves them; for a point that never escapes, conta is the
// limit and modulo only below 2. Afterwards the working variables hold the
// last point's values, as one point after the other would have left them.
template <typename PlotColumn>
void sweepColumns(Variabili& v, PassBuffers& buffers, KernelPath path, PlotColumn&& plotColumn) {
  const int last = static_cast<int>(v.misura);
  const int rows = last + 1;
  for (int j = 0; j <= last; ++j) {
    mapRow(v, j);
    buffers.cy[j] = v.cy;
  }
  for (int i = 0; i <= last; ++i) {
    mapColumn(v, i);
    std::fill(buffers.cx.begin(), buffers.cx.begin() + rows, v.cx);
    iteratePoints(path, buffers.cx.data(), buffers.cy.data(), rows, v.maxiter, InsideModulus::kBelowTwo,
                  buffers.conta.data(), buffers.modulo.data());
    plotColumn(i, buffers.conta.data(), buffers.modulo.data(), rows);
  }
  calcolapunto(v);  // the last point again, for zx, zy, conta and modulo
}

}  // namespace esplora
