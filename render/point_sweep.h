// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>

#include "engine/calcolapunto.h"
#include "engine/kernel.h"
#include "engine/mappa.h"
#include "render/pass_buffers.h"

namespace esplora {

// Iterates a pass's columns one after the other, as whole batches. Looks at
// orbits as they run pay only where many points never escape, the limit
// leaves them steps to save, and the looks stop many of them: the previous
// column tells. Where they stopped too few (orbits that settle slowly, at a
// bulb's edge), they rest for a few columns, then are tried again.
class ColumnIteration {
 public:
  void operator()(KernelPath path, const float* cx, const float* cy, int rows, int32_t maxiter, int32_t* conta,
                  float* modulo) {
    const bool look = manyStay_ && rest_ == 0 && maxiter >= kLooksPayFrom;
    int stopped = 0;
    if (look)
      stopped = iteratePointsLookingForCycles(path, cx, cy, rows, maxiter, InsideModulus::kBelowTwo, conta, modulo);
    else
      iteratePoints(path, cx, cy, rows, maxiter, InsideModulus::kBelowTwo, conta, modulo);
    if (maxiter < kLooksPayFrom) return;
    // Every eighth point is enough to tell how many stayed.
    int sampled = 0, stayed = 0;
    for (int j = 0; j < rows; j += 8, ++sampled) stayed += !escaped(modulo[j]);
    manyStay_ = stayed * 8 >= sampled;
    if (rest_ > 0)
      --rest_;
    else if (look && stopped * 2 < stayed * 8)
      rest_ = kRest;
  }

 private:
  static constexpr int32_t kLooksPayFrom = 512;  // below, looks save too few steps
  static constexpr int kRest = 8;                // columns without looks after fruitless ones
  bool manyStay_ = false;
  int rest_ = 0;
};

// The column's one real part, for every row: eight at a time, which the
// compiler does not do for a plain fill at the project's optimisation.
inline void fillColumn(float* cx, int rows, float value) {
  using Eight = float __attribute__((vector_size(32)));
  const Eight eight = Eight{} + value;
  int j = 0;
  for (; j + 8 <= rows; j += 8) std::memcpy(cx + j, &eight, sizeof eight);
  for (; j < rows; ++j) cx[j] = value;
}

// Whether two real parts are one value, bit for bit.
inline bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Maps and iterates every point (i, j) with 0 <= i, j <= misura, column by
// column, a whole column in one batch, and calls plotColumn(i, conta,
// modulo, rows) for each column in order, with each row's conta and modulo
// as calcolapunto leaves them (plotColumn only reads them); for a point that
// never escapes, conta is the limit and modulo only below 2. Afterwards the
// working variables hold the last point's values, as one point after the
// other would have left them.
template <typename PlotColumn>
void sweepColumns(Variabili& v, PassBuffers& buffers, KernelPath path, PlotColumn&& plotColumn) {
  const int last = static_cast<int>(v.misura);
  const int rows = last + 1;
  for (int j = 0; j <= last; ++j) {
    mapRow(v, j);
    buffers.cy[j] = v.cy;
  }
  ColumnIteration iterate;
  for (int i = 0; i <= last; ++i) {
    mapColumn(v, i);
    // Deep in, neighbouring columns round to one 32-bit real part: they hold
    // the same points, and the results of the column before still stand.
    if (i == 0 || !sameBits(v.cx, buffers.cx[0])) {
      fillColumn(buffers.cx.data(), rows, v.cx);
      iterate(path, buffers.cx.data(), buffers.cy.data(), rows, v.maxiter, buffers.conta.data(),
              buffers.modulo.data());
    }
    plotColumn(i, buffers.conta.data(), buffers.modulo.data(), rows);
  }
  calcolapunto(v);  // the last point again, for zx, zy, conta and modulo
}

}  // namespace esplora
