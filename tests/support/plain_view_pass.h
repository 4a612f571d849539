// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The view render pass written out plainly, one point after another, with
// its own mapping, iteration, colour rules and bitmap encoding. It shares no
// code with the program, so a fault in one of the program's pieces cannot
// cancel out when the two are compared. It covers views whose colour values
// stay within 16 bits, as every view inside the start view does.

#include <cmath>
#include <cstdint>
#include <vector>

namespace esplora::testing::plain {

// A result rounded once to a 32-bit float. The sums, products and quotients
// below are taken in double from float operands and then rounded: for those
// operations that gives the correctly rounded float result.
inline float f32(double x) { return static_cast<float>(x); }

// Nearest whole number, ties to even: the default rounding mode.
inline double nearest(double x) { return std::nearbyint(x); }

// What the pass reads and leaves behind.
struct State {
  float sinistra = -2, alto = -2, lato = 4;
  int32_t maxiter = 0;
  float misura = 0;
  float cx = 0, cy = 0;
  double zx = 0, zy = 0;
  int32_t conta = 0;
  float modulo = 0;
  int16_t aspetto = 0;
  double rosso = 0, verde = 0, blu = 0;
  uint32_t mark = 0x808080;  // the view panel's drawing colour
};

// cx = sinistra + (i * lato) / misura, each step rounded to 32 bits; the
// same for cy from alto and j.
inline float mapped(float origin, int index, float lato, float misura) {
  const float product = f32(static_cast<double>(index) * lato);
  const float quotient = f32(static_cast<double>(product) / misura);
  return f32(static_cast<double>(origin) + quotient);
}

// z <- z^2 + c in doubles from z = 0 until the modulus, rounded to 32 bits,
// reaches 2 or the steps reach maxiter.
inline void iterate(State& s) {
  const double cr = s.cx, ci = s.cy;
  s.zx = 0;
  s.zy = 0;
  s.conta = 0;
  for (;;) {
    const double re = (s.zx * s.zx - s.zy * s.zy) + cr;
    const double im = (2.0 * s.zx) * s.zy + ci;
    s.modulo = f32(std::sqrt(re * re + im * im));
    s.conta += 1;
    s.zx = re;
    s.zy = im;
    if (s.modulo >= 2.0f) return;
    if (s.conta == s.maxiter) return;
  }
}

// The colour builder: 0x00BBGGRR, channels above 255 taken as 255.
inline uint32_t builder(int r, int g, int b) {
  auto clamp = [](int c) { return static_cast<uint32_t>(c > 255 ? 255 : c); };
  return clamp(r) | clamp(g) << 8 | clamp(b) << 16;
}

// 2-D: ((conta * 10000) mod 128) + 1. Anything else: modulo^2 * 10 + 1 in
// doubles, rounded.
inline int16_t colourIndex(const State& s) {
  if (s.aspetto == 0) return static_cast<int16_t>((s.conta * 10000) % 128 + 1);
  const double m = s.modulo;
  return static_cast<int16_t>(nearest(m * m * 10.0 + 1.0));
}

// The scheme table: sets the channels and the mark colour for the item
// chosen in the colour list. Each channel is 0 or 2r; "Oro" has 2.4 * resto
// for red; nothing chosen (-1) draws as "Rosso".
inline void colourScheme(State& s, int16_t item, int16_t resto) {
  struct Row {
    bool red, green, blue;
    uint32_t mark;
  };
  static const Row rows[8] = {
      {true, false, false, builder(90, 90, 90)},  {false, true, false, builder(255, 100, 30)},
      {false, false, true, builder(255, 200, 0)}, {true, false, true, builder(0, 200, 0)},
      {true, true, false, builder(0, 0, 250)},    {true, true, false, builder(50, 50, 256)},
      {false, true, true, builder(255, 100, 0)},  {true, true, true, builder(255, 0, 0)},
  };
  const Row& row = rows[item >= 0 && item <= 7 ? item : 0];
  const double r2 = static_cast<int16_t>(2 * resto);  // a 16-bit product
  s.rosso = item == 5 ? 2.4 * resto : row.red ? r2 : 0;
  s.verde = row.green ? r2 : 0;
  s.blu = row.blue ? r2 : 0;
  s.mark = row.mark;
}

// The pass over a square panel of `size` pixels: every point (i, j) with
// 0 <= i, j <= misura, of which those inside the panel are kept. Gives the
// picture row by row from the top-left, 0x00BBGGRR.
inline std::vector<uint32_t> viewPass(State& s, int size, int16_t colourItem, int16_t aspectItem) {
  std::vector<uint32_t> picture(static_cast<size_t>(size) * size, 0);
  s.aspetto = aspectItem;
  s.maxiter += 30;
  s.misura = static_cast<float>(size);
  for (int i = 0; i <= size; ++i) {
    s.cx = mapped(s.sinistra, i, s.lato, s.misura);
    for (int j = 0; j <= size; ++j) {
      s.cy = mapped(s.alto, j, s.lato, s.misura);
      iterate(s);
      uint32_t colour = 0;
      if (s.modulo >= 2.0f) {
        colourScheme(s, colourItem, colourIndex(s));
        colour = builder(static_cast<int>(nearest(s.rosso)), static_cast<int>(nearest(s.verde)),
                         static_cast<int>(nearest(s.blu)));
      }
      if (i < size && j < size) picture[static_cast<size_t>(j) * size + i] = colour;
    }
  }
  return picture;
}

// A 24-bit uncompressed Windows bitmap: the 14-byte file header, the 40-byte
// info header, then the rows from the bottom up as blue, green, red, each
// row filled out with zeros to a multiple of four bytes.
inline std::vector<unsigned char> bitmap(const std::vector<uint32_t>& pixels, int width, int height) {
  const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(height);
  std::vector<unsigned char> out;
  auto little = [&](uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<unsigned char>(value >> (8 * k)));
  };
  out.push_back('B');
  out.push_back('M');
  little(54 + dataBytes, 4);  // file size
  little(0, 4);               // reserved
  little(54, 4);              // where the pixels start
  little(40, 4);              // info header size
  little(static_cast<uint32_t>(width), 4);
  little(static_cast<uint32_t>(height), 4);  // positive: bottom-up
  little(1, 2);                              // planes
  little(24, 2);                             // bits per pixel
  little(0, 4);                              // no compression
  little(dataBytes, 4);
  little(0, 4);  // horizontal resolution
  little(0, 4);  // vertical resolution
  little(0, 4);  // colours used
  little(0, 4);  // important colours
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t c = pixels[static_cast<size_t>(y) * width + x];
      out.push_back(static_cast<unsigned char>(c >> 16));
      out.push_back(static_cast<unsigned char>(c >> 8));
      out.push_back(static_cast<unsigned char>(c));
    }
    for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace esplora::testing::plain
