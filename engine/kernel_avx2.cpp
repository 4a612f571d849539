// SPDX-License-Identifier: GPL-3.0-or-later
// Built with -mavx2 (and without -mfma: every product and sum is rounded on
// its own, as in calcolapunto). Only called where the processor has AVX2.
// No standard-library inline functions here: an out-of-line copy built for
// AVX2 could be the one the linker keeps for everybody.
#include <immintrin.h>

#include "engine/kernel.h"
#include "engine/settled_orbit.h"

namespace esplora::detail {
namespace {

constexpr int kWidth = 4;   // doubles a vector: the points of a group
constexpr int kGroups = 4;  // independent groups in flight, to hide the latency of a step
static_assert(kWidth == kProbeLanes, "a look takes a whole group");

// When a group's orbits are looked at for ones that never escape. A look
// costs up to a hundred steps of a group, so looks come at doubling ages,
// and stop for the rest of a batch after several in a row found nothing.
struct LookSchedule {
  static constexpr long long kFirstAge = 64;
  static constexpr int kPatience = 8;
  static constexpr long long kNever = 1LL << 62;
  int fruitless = 0;

  long long first(long long step) const { return fruitless >= kPatience ? kNever : step + kFirstAge; }
  long long next(long long begin, long long age, bool found) {
    fruitless = found ? 0 : fruitless + 1;
    return fruitless >= kPatience ? kNever : begin + 2 * age;
  }
};

// Neighbouring points mostly take a similar number of steps, so four of them
// iterate in lockstep and leave together; a finished group takes the next
// four points at once. Bookkeeping then happens once per four points, and
// the few steps a group's quicker points waste cost less than booking every
// point on its own.
template <bool kLooks>
struct Groups {
  Groups(const float* x, const float* y, int n, int32_t limit, double escape, InsideModulus in)
      : cx(x), cy(y), count(n), maxiter(limit), threshold(escape), inside(in) {}

  const float* cx;
  const float* cy;
  int count;
  int32_t maxiter;
  double threshold;
  InsideModulus inside;
  int stopped = 0;  // points the looks stopped
  int next = 0;
  int busy = 0;
  long long deadline = 0;  // no busy group runs out of steps, or is due a look, before this
  LookSchedule looks;

  alignas(32) double re[kGroups][kWidth];
  alignas(32) double im[kGroups][kWidth];
  // The last step's sums of squares, and the looking kernel's z: in memory
  // rather than registers, for the few steps that need them.
  alignas(32) double last[kGroups][kWidth];
  alignas(32) double zx[kGroups][kWidth];
  alignas(32) double zy[kGroups][kWidth];
  __m256d sum[kGroups];      // a done lane's sum of squares when it finished
  __m256d at[kGroups];       // and the step count then
  int first[kGroups];        // the group's first point
  int points[kGroups];       // how many points it holds: four, fewer at the end
  int pending[kGroups];      // one bit per lane still running
  long long begin[kGroups];  // the step count when the group started
  long long look[kGroups];   // when the group's orbits are next looked at

  long long eventOf(int g) const {
    if constexpr (kLooks) return look[g] < begin[g] + maxiter ? look[g] : begin[g] + maxiter;
    return begin[g] + maxiter;
  }

  // Gives group g the next points, or leaves it idle at c = 0, where z stays
  // 0 and never escapes.
  void take(int g, long long step) {
    const int n = count - next < kWidth ? count - next : kWidth;
    if (n == kWidth) {
      _mm256_store_pd(re[g], _mm256_cvtps_pd(_mm_loadu_ps(cx + next)));
      _mm256_store_pd(im[g], _mm256_cvtps_pd(_mm_loadu_ps(cy + next)));
    } else {
      alignas(16) float x[kWidth] = {}, y[kWidth] = {};
      for (int b = 0; b < n; ++b) x[b] = cx[next + b], y[b] = cy[next + b];
      _mm256_store_pd(re[g], _mm256_cvtps_pd(_mm_load_ps(x)));
      _mm256_store_pd(im[g], _mm256_cvtps_pd(_mm_load_ps(y)));
    }
    sum[g] = at[g] = _mm256_setzero_pd();
    first[g] = next;
    points[g] = n;
    pending[g] = (1 << n) - 1;
    begin[g] = step;
    if constexpr (kLooks) look[g] = looks.first(step);
    if (n == 0) return;
    next += n;
    // Groups already busy started earlier: they run out no later than this
    // one, but may be due a look later.
    if (++busy == 1 || (kLooks && eventOf(g) < deadline)) deadline = eventOf(g);
  }

  // Looks at the orbits of group g's lanes in `lanes`, now at z, and books
  // those proven never to escape as taking every step. Returns them.
  __attribute__((noinline)) int lookAt(int g, int lanes, long long step) {
    const long long age = step - begin[g];
    alignas(32) double s[kWidth], a[kWidth], atLimit[kWidth];
    const int proven = provenLanes(re[g], im[g], zx[g], zy[g], lanes, static_cast<int32_t>(maxiter - age),
                                   inside == InsideModulus::kBelowTwo, threshold, atLimit);
    look[g] = looks.next(begin[g], age, proven != 0);
    stopped += __builtin_popcount(static_cast<unsigned>(proven));
    if (!proven) return 0;
    _mm256_store_pd(s, sum[g]);
    _mm256_store_pd(a, at[g]);
    for (int b = 0; b < kWidth; ++b)
      if (proven >> b & 1) s[b] = atLimit[b], a[b] = static_cast<double>(begin[g] + maxiter);
    sum[g] = _mm256_load_pd(s);
    at[g] = _mm256_load_pd(a);
    return proven;
  }

  // Writes out group g's points once its last lane is done.
  void finish(int g, int32_t* conta, float* modulo) const {
    const __m128i steps = _mm256_cvttpd_epi32(_mm256_sub_pd(at[g], _mm256_set1_pd(static_cast<double>(begin[g]))));
    // The stored modulus, from the sum the escape test compared.
    const __m128 modulus = _mm256_cvtpd_ps(_mm256_sqrt_pd(sum[g]));
    const int p = first[g];
    if (points[g] == kWidth) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(conta + p), steps);
      _mm_storeu_ps(modulo + p, modulus);
      return;
    }
    alignas(16) int32_t c[kWidth];
    alignas(16) float m[kWidth];
    _mm_store_si128(reinterpret_cast<__m128i*>(c), steps);
    _mm_store_ps(m, modulus);
    for (int b = 0; b < points[g]; ++b) conta[p + b] = c[b], modulo[p + b] = m[b];
  }
};

long long bitsOf(double x) {
  long long bits;
  __builtin_memcpy(&bits, &x, sizeof bits);
  return bits;
}

// The lanes whose bit is set in `bits`, as a vector mask.
__m256d laneMask(int bits) {
  const __m256i bit = _mm256_set_epi64x(8, 4, 2, 1);
  return _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(bits), bit), bit));
}

template <bool kLooks>
int iterate(const float* cx, const float* cy, int count, int32_t maxiter, double threshold, InsideModulus inside,
            int32_t* conta, float* modulo) {
  Groups<kLooks> groups(cx, cy, count, maxiter, threshold, inside);
  long long step = 0;
  for (int g = 0; g < kGroups; ++g) groups.take(g, step);

  const __m256d limit = _mm256_set1_pd(threshold);
  // A sum of squares is +0 or more, or a NaN, and the bits of doubles from +0
  // on are ordered as their values: sum >= threshold where its bits, as an
  // integer, exceed the threshold's less one. A NaN may pass as well: the
  // booking compares again as doubles. Integer comparisons run on any of
  // the four vector pipes; a double one only on the two that add.
  const __m256i below = _mm256_set1_epi64x(bitsOf(threshold) - 1);
  // 2 zx as a product gives the bits of zx + zx, and the multiply pipes
  // have room where the adding ones have none. Hidden from the compiler,
  // which would turn the product back into a sum.
  __m256d two = _mm256_set1_pd(2.0);
  asm("" : "+x"(two));
  // Of each group's z, the next step's two parts before c is added: zx^2 -
  // zy^2, from the squares the escape test took (the next step's squares, bit
  // for bit), and 2 zx zy. Four steps in flight then fill the pipes: a step
  // needs four products, four sums and a comparison, instead of five, five
  // and one.
  __m256d squares[kGroups], cross[kGroups];
  for (int g = 0; g < kGroups; ++g) squares[g] = cross[g] = _mm256_setzero_pd();

  while (groups.busy > 0) {
    __m256i any = _mm256_setzero_si256();
    // Unrolled, so that the groups' values stay in registers from step to step.
#pragma GCC unroll 4
    for (int g = 0; g < kGroups; ++g) {
      const __m256d nx = _mm256_add_pd(squares[g], _mm256_load_pd(groups.re[g]));
      const __m256d ny = _mm256_add_pd(cross[g], _mm256_load_pd(groups.im[g]));
      const __m256d xx = _mm256_mul_pd(nx, nx), yy = _mm256_mul_pd(ny, ny);
      const __m256d sum = _mm256_add_pd(xx, yy);
      squares[g] = _mm256_sub_pd(xx, yy);
      cross[g] = _mm256_mul_pd(_mm256_mul_pd(nx, two), ny);
      // Stored, and the stores made to happen, so that these values leave
      // their registers: kept there, they would push the groups' out.
      _mm256_store_pd(groups.last[g], sum);
      asm("" : "+m"(groups.last[g]));
      if constexpr (kLooks) {
        _mm256_store_pd(groups.zx[g], nx);
        _mm256_store_pd(groups.zy[g], ny);
        asm("" : "+m"(groups.zx[g]), "+m"(groups.zy[g]));
      }
      any = _mm256_or_si256(any, _mm256_cmpgt_epi64(_mm256_castpd_si256(sum), below));
    }
    ++step;
    const bool due = step == groups.deadline;
    if (_mm256_testz_si256(any, any) && !due) continue;

    // Some lane is done: it escaped, or its group took the last allowed
    // step, or a look proves it never escapes.
    const __m256d now = _mm256_set1_pd(static_cast<double>(step));
#pragma GCC unroll 4
    for (int g = 0; g < kGroups; ++g) {
      const __m256d sum = _mm256_load_pd(groups.last[g]);
      int done = _mm256_movemask_pd(_mm256_cmp_pd(sum, limit, _CMP_GE_OQ));
      const bool last = due && groups.begin[g] + maxiter == step;
      if (last) done = 0xF;
      done &= groups.pending[g];
      int proven = 0;
      if constexpr (kLooks)
        if (due && !last && groups.look[g] == step && (groups.pending[g] & ~done))
          proven = groups.lookAt(g, groups.pending[g] & ~done, step);
      if (!(done | proven)) continue;
      if (done) {
        const __m256d lanes = laneMask(done);
        groups.sum[g] = _mm256_blendv_pd(groups.sum[g], sum, lanes);
        groups.at[g] = _mm256_blendv_pd(groups.at[g], now, lanes);
      }
      // Done lanes step on with the others, unheeded.
      groups.pending[g] &= ~(done | proven);
      if (groups.pending[g]) continue;
      groups.finish(g, conta, modulo);
      --groups.busy;
      groups.take(g, step);
      squares[g] = cross[g] = _mm256_setzero_pd();
    }
    if (due) {
      groups.deadline = step + maxiter;
      for (int g = 0; g < kGroups; ++g)
        if (groups.pending[g] && groups.eventOf(g) < groups.deadline) groups.deadline = groups.eventOf(g);
    }
  }
  return groups.stopped;
}

}  // namespace

int iteratePointsAvx2(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                      InsideModulus inside, bool lookForCycles, int32_t* conta, float* modulo) {
  if (count <= 0) return 0;
  if (lookForCycles) return iterate<true>(cx, cy, count, maxiter, threshold, inside, conta, modulo);
  return iterate<false>(cx, cy, count, maxiter, threshold, inside, conta, modulo);
}

}  // namespace esplora::detail
