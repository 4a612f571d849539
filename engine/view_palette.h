// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/coloremandelbrot.h"

namespace esplora {

// The colours coloremandelbrot and the colour builder give the points of a
// view pass, looked up rather than worked out point by point. The scheme and
// the look are fixed for a pass, so every colour the pass can draw is known
// before it starts.
class ViewPalette {
 public:
  ViewPalette(int16_t schema, int16_t aspetto);

  // The colour of each of `count` points, from its conta and modulo: an
  // escaped point's colour, black for one that did not escape.
  void colourPoints(const int32_t* conta, const float* modulo, int count, Colore* colours) const;

 private:
  // Every scheme sets each channel to 0 or to at least twice the index, so
  // from this index on every channel is 0 or 255.
  static constexpr int kSaturated = 128;

  bool banded_;
  Colore bands_[8 + 8];                // by conta mod 8, then black for each
  Colore shades_[kSaturated + 1 + 1];  // by shade index up to kSaturated, then black
};

}  // namespace esplora
