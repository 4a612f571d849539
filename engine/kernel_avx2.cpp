// Built with -mavx2 (and without -mfma: every product and sum is rounded on
// its own, as in calcolapunto). Only called where the processor has AVX2.
// No standard-library inline functions here: an out-of-line copy built for
// AVX2 could be the one the linker keeps for everybody.
#include <immintrin.h>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

constexpr int kWidth = 4;                   // doubles a vector
constexpr int kVectors = 4;                 // independent vectors in flight
constexpr int kLanes = kWidth * kVectors;

}  // namespace

void iteratePointsAvx2(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                       int32_t* conta, float* modulo) {
  const __m256d limit = _mm256_set1_pd(threshold);
  for (int start = 0; start < count; start += kLanes) {
    const int lanes = count - start < kLanes ? count - start : kLanes;
    alignas(32) double re[kLanes] = {}, im[kLanes] = {}, live[kLanes] = {};
    for (int l = 0; l < lanes; ++l) {
      re[l] = cx[start + l];
      im[l] = cy[start + l];
      live[l] = 1.0;
    }
    __m256d zx[kVectors], zy[kVectors], c_re[kVectors], c_im[kVectors], s[kVectors];
    __m256d active[kVectors], s_out[kVectors], steps[kVectors];
    for (int v = 0; v < kVectors; ++v) {
      zx[v] = zy[v] = s[v] = s_out[v] = steps[v] = _mm256_setzero_pd();
      c_re[v] = _mm256_load_pd(re + kWidth * v);
      c_im[v] = _mm256_load_pd(im + kWidth * v);
      active[v] = _mm256_cmp_pd(_mm256_load_pd(live + kWidth * v), _mm256_setzero_pd(), _CMP_NEQ_OQ);
    }
    __m256d step = _mm256_set1_pd(1.0);
    const __m256d one = _mm256_set1_pd(1.0);
    bool running = true;
    for (int32_t k = 1; running && k <= maxiter; ++k) {
      __m256d escaping = _mm256_setzero_pd();
      __m256d fresh[kVectors];
      for (int v = 0; v < kVectors; ++v) {
        const __m256d nx = _mm256_add_pd(_mm256_sub_pd(_mm256_mul_pd(zx[v], zx[v]), _mm256_mul_pd(zy[v], zy[v])),
                                         c_re[v]);
        const __m256d ny = _mm256_add_pd(_mm256_mul_pd(_mm256_add_pd(zx[v], zx[v]), zy[v]), c_im[v]);
        s[v] = _mm256_add_pd(_mm256_mul_pd(nx, nx), _mm256_mul_pd(ny, ny));
        zx[v] = nx;
        zy[v] = ny;
        fresh[v] = _mm256_and_pd(_mm256_cmp_pd(s[v], limit, _CMP_GE_OQ), active[v]);
        escaping = _mm256_or_pd(escaping, fresh[v]);
      }
      // Escapes are rare next to steps: the bookkeeping waits for one.
      if (_mm256_movemask_pd(escaping)) {
        __m256d stillActive = _mm256_setzero_pd();
        for (int v = 0; v < kVectors; ++v) {
          s_out[v] = _mm256_blendv_pd(s_out[v], s[v], fresh[v]);
          steps[v] = _mm256_blendv_pd(steps[v], step, fresh[v]);
          active[v] = _mm256_andnot_pd(fresh[v], active[v]);
          stillActive = _mm256_or_pd(stillActive, active[v]);
        }
        running = _mm256_movemask_pd(stillActive) != 0;
      }
      step = _mm256_add_pd(step, one);
    }
    // Lanes still active took every step: their last sum and the limit.
    const __m256d all = _mm256_set1_pd(static_cast<double>(maxiter));
    // The modulus is formed once a point: the square root, rounded to 32 bits.
    alignas(16) float moduli[kLanes];
    alignas(16) int32_t counts[kLanes];
    for (int v = 0; v < kVectors; ++v) {
      const __m256d sum = _mm256_blendv_pd(s_out[v], s[v], active[v]);
      _mm_store_ps(moduli + kWidth * v, _mm256_cvtpd_ps(_mm256_sqrt_pd(sum)));
      _mm_store_si128(reinterpret_cast<__m128i*>(counts + kWidth * v),
                      _mm256_cvtpd_epi32(_mm256_blendv_pd(steps[v], all, active[v])));
    }
    for (int l = 0; l < lanes; ++l) {
      conta[start + l] = counts[l];
      modulo[start + l] = moduli[l];
    }
  }
}

}  // namespace esplora::detail
