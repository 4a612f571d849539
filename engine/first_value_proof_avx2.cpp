// SPDX-License-Identifier: GPL-3.0-or-later
// Built with -mavx2 (and without -mfma: every product and sum is rounded on
// its own, as in the scalar proof). Only called where the processor has AVX2.
#include <immintrin.h>

#include "engine/first_value_checks.h"
#include "engine/first_value_proof.h"

namespace esplora {
namespace {

using Doubles = double __attribute__((vector_size(32)));

struct VectorMath {
  static Doubles root(Doubles x) { return _mm256_sqrt_pd(x); }
  static Doubles magnitude(Doubles x) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), x); }
};

}  // namespace

int provenFirstValuesAvx2(const float* cx, const float* cy, int count, int* proven) {
  constexpr int kWidth = 4;
  int n = 0;
  for (int k = 0; k < count; k += kWidth) {
    const int lanes = count - k < kWidth ? count - k : kWidth;
    __m128 x4, y4;
    if (lanes == kWidth) {
      x4 = _mm_loadu_ps(cx + k);
      y4 = _mm_loadu_ps(cy + k);
    } else {
      alignas(16) float x[kWidth] = {}, y[kWidth] = {};
      for (int b = 0; b < lanes; ++b) x[b] = cx[k + b], y[b] = cy[k + b];
      x4 = _mm_load_ps(x);
      y4 = _mm_load_ps(y);
    }
    // Float bounds compare the same as doubles.
    const Doubles x = _mm256_cvtps_pd(x4), y = _mm256_cvtps_pd(y4);
    const auto inStrip = (x >= static_cast<double>(kProvableLeast)) & (x <= static_cast<double>(kProvableMost));
    const auto filtered = inStrip & first_value::inCardioid(x, y);
    // Most points of a column in the strip lie outside the cardioid, in
    // runs: their square roots are skipped four at a time.
    if (!_mm256_movemask_pd(reinterpret_cast<__m256d>(filtered))) continue;
    const auto holds = filtered & first_value::neverEscapes(x, y, VectorMath{});
    const int bits = _mm256_movemask_pd(reinterpret_cast<__m256d>(holds));
    for (int b = 0; b < lanes; ++b) {  // lanes past the end are no points
      proven[n] = k + b;
      n += bits >> b & 1;
    }
  }
  return n;
}

}  // namespace esplora
