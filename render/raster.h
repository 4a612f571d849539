// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "engine/colore.h"

namespace esplora {

// A square-or-not grid of colour values, row by row from the top-left.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Colore> pixels;

  Raster() = default;
  Raster(int w, int h, Colore fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

  Colore at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Colore& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

  bool operator==(const Raster& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
  bool operator!=(const Raster& other) const { return !(*this == other); }
};

}  // namespace esplora
