// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/colore.h"

namespace esplora {

// Working memory of the passes, sized once for the largest panel, so that a
// pass allocates nothing.
struct PassBuffers {
  explicit PassBuffers(int largestPanel);

  std::vector<float> cx;  // the column's c, one per row
  std::vector<float> cy;  // every row's imaginary part
  std::vector<int32_t> conta;
  std::vector<float> modulo;
  std::vector<Colore> colours;        // the column being plotted
  std::vector<unsigned char> bitmap;  // the encoded uffa.bmp
};

}  // namespace esplora
