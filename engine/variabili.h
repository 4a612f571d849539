// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace esplora {

// The numeric state variables of the window. Widths are behaviour: the view
// and c are 32-bit, z is 64-bit, the modulus is kept at 32 bits.
struct Variabili {
  float sinistra = 0;  // real part shown by column 0
  float alto = 0;      // imaginary part shown by row 0
  float lato = 0;      // side of the view square
  int32_t maxiter = 0;
  float misura = 0;    // interior height of the panel being drawn
  float cx = 0;
  float cy = 0;
  double zx = 0;
  double zy = 0;
  int32_t conta = 0;
  float modulo = 0;
  int16_t aspetto = 0;  // 0 "2-D", 1 "3-D", -1 nothing selected
  // Channels as set by coloremandelbrot. Kept wide so that indices past the
  // 16-bit range still saturate in the colour builder instead of wrapping.
  double rosso = 0;
  double verde = 0;
  double blu = 0;
};

// The start view: the square from -2-2i to 2+2i.
inline constexpr float kStartSinistra = -2.0f;
inline constexpr float kStartAlto = -2.0f;
inline constexpr float kStartLato = 4.0f;

}  // namespace esplora
