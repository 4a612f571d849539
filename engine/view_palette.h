#pragma once

#include <cstdint>

#include "engine/coloremandelbrot.h"

namespace esplora {

// The colour coloremandelbrot and the colour builder give an escaped point of
// a view pass, looked up rather than worked out point by point. The scheme
// and the look are fixed for a pass, so every colour the pass can draw is
// known before it starts.
class ViewPalette {
 public:
  ViewPalette(int16_t schema, int16_t aspetto);

  // Also safe for a point that did not escape (any conta, a NaN modulo), so
  // that a pass can look up first and choose black after, without branching.
  Colore colourOf(int32_t conta, float modulo) const {
    if (banded_) return bands_[conta & 7];  // indice2D depends on conta mod 8 only
    const double indice = indice3D(modulo);
    const double saturated = indice < kSaturated ? indice : kSaturated;  // NaN goes to kSaturated
    return shades_[static_cast<int>(saturated)];
  }

 private:
  // Every scheme sets each channel to 0 or to at least twice the index, so
  // from this index on every channel is 0 or 255.
  static constexpr int kSaturated = 128;

  bool banded_;
  Colore bands_[8];
  Colore shades_[kSaturated + 1];
};

}  // namespace esplora
