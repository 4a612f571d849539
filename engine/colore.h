#pragma once

#include <cstdint>

namespace esplora {

// 0x00BBGGRR: red in the low byte.
using Colore = uint32_t;

// The colour builder: each channel is rounded to the nearest integer (ties to
// even) and clamped to 0..255. Infinite channels saturate, NaN gives 0.
Colore rgb(double rosso, double verde, double blu);

inline constexpr uint8_t red(Colore c) { return c & 0xFF; }
inline constexpr uint8_t green(Colore c) { return (c >> 8) & 0xFF; }
inline constexpr uint8_t blue(Colore c) { return (c >> 16) & 0xFF; }

inline constexpr Colore kNero = 0;

}  // namespace esplora
