#include <algorithm>
#include <cmath>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

// Enough independent points to cover the latency of one z step.
constexpr int kLanes = 8;

}  // namespace

void iteratePointsPortable(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                           int32_t* conta, float* modulo) {
  for (int start = 0; start < count; start += kLanes) {
    const int lanes = std::min(kLanes, count - start);
    double zx[kLanes] = {}, zy[kLanes] = {}, c_re[kLanes] = {}, c_im[kLanes] = {}, s[kLanes] = {};
    int32_t steps[kLanes] = {};
    bool active[kLanes] = {};
    for (int l = 0; l < lanes; ++l) {
      c_re[l] = cx[start + l];
      c_im[l] = cy[start + l];
      active[l] = true;
    }
    int running = lanes;
    for (int32_t k = 1; running > 0; ++k) {
      for (int l = 0; l < kLanes; ++l) {
        // Same operations, in the same order, as calcolapunto.
        const double nx = (zx[l] * zx[l] - zy[l] * zy[l]) + c_re[l];
        const double ny = (2.0 * zx[l]) * zy[l] + c_im[l];
        const double sum = nx * nx + ny * ny;
        if (!active[l]) continue;
        zx[l] = nx;
        zy[l] = ny;
        s[l] = sum;
        steps[l] = k;
        if (sum >= threshold || k == maxiter) {
          active[l] = false;
          --running;
        }
      }
    }
    for (int l = 0; l < lanes; ++l) {
      conta[start + l] = steps[l];
      modulo[start + l] = static_cast<float>(std::sqrt(s[l]));
    }
  }
}

}  // namespace esplora::detail
