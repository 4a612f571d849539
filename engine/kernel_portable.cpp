#include <cmath>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

// Two doubles a vector, as every 64-bit processor has (SSE2 on x86-64),
// and four vectors in flight to cover the latency of one z step.
using Vec = double __attribute__((vector_size(16)));
using Mask = long long __attribute__((vector_size(16)));
constexpr int kWidth = 2;
constexpr int kVectors = 4;
constexpr int kLanes = kWidth * kVectors;

}  // namespace

void iteratePointsPortable(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                           int32_t* conta, float* modulo) {
  const Vec limit = {threshold, threshold};
  const Vec last = {static_cast<double>(maxiter), static_cast<double>(maxiter)};
  for (int start = 0; start < count; start += kLanes) {
    const int lanes = count - start < kLanes ? count - start : kLanes;
    Vec zx[kVectors] = {}, zy[kVectors] = {}, re[kVectors] = {}, im[kVectors] = {}, s[kVectors] = {},
        steps[kVectors] = {};
    Mask active[kVectors] = {};
    for (int l = 0; l < lanes; ++l) {
      re[l / kWidth][l % kWidth] = cx[start + l];
      im[l / kWidth][l % kWidth] = cy[start + l];
      active[l / kWidth][l % kWidth] = -1;
    }
    // The lanes of a group start together, so they run out of steps together;
    // escapes, rare next to steps, are booked only when they happen.
    Vec sum[kVectors] = {};
    bool running = true;
    for (int32_t step = 1; running && step <= maxiter; ++step) {
      Mask escaping[kVectors];
      Mask any = {};
#pragma GCC unroll 4
      for (int v = 0; v < kVectors; ++v) {
        // Same operations, in the same order, as calcolapunto. A finished
        // lane keeps stepping, harmlessly, but its results stay put.
        const Vec nx = (zx[v] * zx[v] - zy[v] * zy[v]) + re[v];
        const Vec ny = (zx[v] + zx[v]) * zy[v] + im[v];
        sum[v] = nx * nx + ny * ny;
        zx[v] = nx;
        zy[v] = ny;
        escaping[v] = (sum[v] >= limit) & active[v];
        any |= escaping[v];
      }
      if ((any[0] | any[1]) == 0) continue;
      const Vec now = {static_cast<double>(step), static_cast<double>(step)};
      Mask still = {};
#pragma GCC unroll 4
      for (int v = 0; v < kVectors; ++v) {
        s[v] = escaping[v] ? sum[v] : s[v];
        steps[v] = escaping[v] ? now : steps[v];
        active[v] &= ~escaping[v];
        still |= active[v];
      }
      running = (still[0] | still[1]) != 0;
    }
    // Lanes still active took every step.
    for (int v = 0; v < kVectors; ++v) {
      s[v] = active[v] ? sum[v] : s[v];
      steps[v] = active[v] ? last : steps[v];
    }
    for (int l = 0; l < lanes; ++l) {
      conta[start + l] = static_cast<int32_t>(steps[l / kWidth][l % kWidth]);
      modulo[start + l] = static_cast<float>(std::sqrt(s[l / kWidth][l % kWidth]));
    }
  }
}

}  // namespace esplora::detail
