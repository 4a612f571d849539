// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/rounding.h"

namespace esplora {

// 0x00BBGGRR: red in the low byte.
using Colore = uint32_t;

namespace detail {
// Clamped first, then rounded: the same result as the other way round, and
// the clamps compile to min and max, with no branch to mispredict.
constexpr uint32_t channel(double value) {
  const double low = value > 0.0 ? value : 0.0;  // NaN goes to 0 here
  const double clamped = low < 255.0 ? low : 255.0;
  return static_cast<uint32_t>((clamped + 0x1p52) - 0x1p52);
}
}  // namespace detail

// The colour builder: each channel is rounded to the nearest integer (ties to
// even) and clamped to 0..255. Infinite channels saturate, NaN gives 0.
constexpr Colore rgb(double rosso, double verde, double blu) {
  return detail::channel(rosso) | (detail::channel(verde) << 8) | (detail::channel(blu) << 16);
}

inline constexpr uint8_t red(Colore c) { return c & 0xFF; }
inline constexpr uint8_t green(Colore c) { return (c >> 8) & 0xFF; }
inline constexpr uint8_t blue(Colore c) { return (c >> 16) & 0xFF; }

inline constexpr Colore kNero = 0;

}  // namespace esplora
