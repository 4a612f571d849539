// Built with -mavx2 (and without -mfma: every product and sum is rounded on
// its own, as in calcolapunto). Only called where the processor has AVX2.
// No standard-library inline functions here: an out-of-line copy built for
// AVX2 could be the one the linker keeps for everybody.
#include <immintrin.h>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

constexpr int kWidth = 4;    // doubles a vector
constexpr int kVectors = 4;  // independent vectors in flight, to hide the latency of a step
constexpr int kLanes = kWidth * kVectors;

float roundedModulus(double sumOfSquares) {
  const __m128d root = _mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(sumOfSquares));
  return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), root));
}

// The points waiting for a lane, and the lanes' bookkeeping. A lane that
// finishes takes the next point at once, so no lane idles while another
// works through a long orbit.
struct Lanes {
  Lanes(const float* x, const float* y, int n) : cx(x), cy(y), count(n) {}

  const float* cx;
  const float* cy;
  int count;
  int next = 0;
  int busy = 0;
  alignas(32) double re[kLanes];
  alignas(32) double im[kLanes];
  alignas(32) double zx[kLanes];
  alignas(32) double zy[kLanes];
  int point[kLanes];
  long long begin[kLanes];  // the step count when the lane's point started

  void take(int lane, long long step) {
    zx[lane] = zy[lane] = 0;
    if (next < count) {
      re[lane] = cx[next];
      im[lane] = cy[next];
      point[lane] = next++;
      begin[lane] = step;
      ++busy;
    } else {
      re[lane] = im[lane] = 0;  // stays at z = 0: never escapes
      point[lane] = -1;
    }
  }
};

}  // namespace

void iteratePointsAvx2(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                       int32_t* conta, float* modulo) {
  if (count <= 0) return;
  Lanes lanes(cx, cy, count);
  long long step = 0;
  for (int l = 0; l < kLanes; ++l) lanes.take(l, step);
  long long deadline = maxiter;  // no busy lane runs out of steps before this

  const __m256d limit = _mm256_set1_pd(threshold);
  __m256d zx[kVectors], zy[kVectors];
  for (int v = 0; v < kVectors; ++v) zx[v] = zy[v] = _mm256_setzero_pd();

  while (lanes.busy > 0) {
    __m256d escaping[kVectors];
    // Unrolled, so that z stays in registers from step to step.
#pragma GCC unroll 4
    for (int v = 0; v < kVectors; ++v) {
      const __m256d re = _mm256_load_pd(lanes.re + kWidth * v);
      const __m256d im = _mm256_load_pd(lanes.im + kWidth * v);
      const __m256d nx = _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(zx[v], zx[v]), _mm256_mul_pd(zy[v], zy[v])), re);
      const __m256d ny = _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(zx[v], zx[v]), zy[v]), im);
      const __m256d sum = _mm256_add_pd(_mm256_mul_pd(nx, nx), _mm256_mul_pd(ny, ny));
      zx[v] = nx;
      zy[v] = ny;
      escaping[v] = _mm256_cmp_pd(sum, limit, _CMP_GE_OQ);
    }
    ++step;
    const __m256d any = _mm256_or_pd(_mm256_or_pd(escaping[0], escaping[1]), _mm256_or_pd(escaping[2], escaping[3]));
    const bool outOfSteps = step == deadline;
    if (!_mm256_movemask_pd(any) && !outOfSteps) continue;

    // A point is done: it escaped, or it took its last allowed step.
#pragma GCC unroll 4
    for (int v = 0; v < kVectors; ++v) {
      int done = _mm256_movemask_pd(escaping[v]);
      if (outOfSteps)
        for (int b = 0; b < kWidth; ++b) {
          const int l = kWidth * v + b;
          if (lanes.point[l] >= 0 && lanes.begin[l] + maxiter == step) done |= 1 << b;
        }
      if (!done) continue;
      _mm256_store_pd(lanes.zx + kWidth * v, zx[v]);
      _mm256_store_pd(lanes.zy + kWidth * v, zy[v]);
      for (int b = 0; b < kWidth; ++b) {
        if (!(done & (1 << b))) continue;
        const int l = kWidth * v + b;
        const int p = lanes.point[l];
        // The same sum the vector compared: the same operations on the same z.
        const double x = lanes.zx[l], y = lanes.zy[l];
        conta[p] = static_cast<int32_t>(step - lanes.begin[l]);
        modulo[p] = roundedModulus(x * x + y * y);
        --lanes.busy;
        lanes.take(l, step);
      }
      zx[v] = _mm256_load_pd(lanes.zx + kWidth * v);
      zy[v] = _mm256_load_pd(lanes.zy + kWidth * v);
    }
    if (outOfSteps) {
      deadline = step + maxiter;
      for (int l = 0; l < kLanes; ++l)
        if (lanes.point[l] >= 0 && lanes.begin[l] + maxiter < deadline) deadline = lanes.begin[l] + maxiter;
    }
  }
}

}  // namespace esplora::detail
