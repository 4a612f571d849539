#include <cmath>
#include <cstring>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

// Two doubles a vector, as every 64-bit processor has (SSE2 on x86-64).
using Vec = double __attribute__((vector_size(16)));
using Mask = long long __attribute__((vector_size(16)));
constexpr int kWidth = 2;   // the points of a group
constexpr int kGroups = 3;  // independent groups in flight: as many as the registers hold (docs/algorithms.md)

// The AVX2 kernel's scheme on two-lane vectors: neighbours iterate in
// lockstep as a group, and a finished group takes the next points at once,
// so that no lane waits for a whole batch to end.
struct Groups {
  Groups(const float* x, const float* y, int n, int32_t limit) : cx(x), cy(y), count(n), maxiter(limit) {}

  const float* cx;
  const float* cy;
  int count;
  int32_t maxiter;
  int next = 0;
  int busy = 0;
  long long deadline = 0;  // no busy group runs out of steps before this

  Vec re[kGroups];
  Vec im[kGroups];
  Vec sum[kGroups];          // a done lane's sum of squares when it finished
  Vec at[kGroups];           // and the step count then
  int first[kGroups];        // the group's first point
  int points[kGroups];       // how many points it holds: two, one at the end
  int pending[kGroups];      // one bit per lane still running
  long long begin[kGroups];  // the step count when the group started

  // Gives group g the next points, or leaves it idle at c = 0, where z stays
  // 0 and never escapes.
  void take(int g, long long step) {
    const int n = count - next < kWidth ? count - next : kWidth;
    if (n == kWidth) {
      // Whole vectors: stored lane by lane, they would reach the step
      // through a failed store forward, on its chain.
      re[g] = Vec{cx[next], cx[next + 1]}, im[g] = Vec{cy[next], cy[next + 1]};
    } else {
      re[g] = im[g] = Vec{};
      for (int b = 0; b < n; ++b) re[g][b] = cx[next + b], im[g][b] = cy[next + b];
    }
    sum[g] = at[g] = Vec{};
    first[g] = next;
    points[g] = n;
    pending[g] = (1 << n) - 1;
    begin[g] = step;
    if (n == 0) return;
    next += n;
    // Groups already busy started earlier: they run out no later than this one.
    if (++busy == 1) deadline = step + maxiter;
  }

  // Writes out group g's points once its last lane is done.
  void finish(int g, int32_t* conta, float* modulo) const {
    for (int b = 0; b < points[g]; ++b) {
      conta[first[g] + b] = static_cast<int32_t>(at[g][b] - static_cast<double>(begin[g]));
      // The stored modulus, from the sum the escape test compared.
      modulo[first[g] + b] = static_cast<float>(std::sqrt(sum[g][b]));
    }
  }
};

// Whether any lane of the mask is set, tested as one 128-bit integer
// rather than lane by lane.
bool anyLane(Mask m) {
  __extension__ unsigned __int128 bits;  // a GCC type, as the vectors are
  std::memcpy(&bits, &m, sizeof bits);
  return bits != 0;
}

}  // namespace

void iteratePointsPortable(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                           int32_t* conta, float* modulo) {
  if (count <= 0) return;
  Groups groups(cx, cy, count, maxiter);
  long long step = 0;
  for (int g = 0; g < kGroups; ++g) groups.take(g, step);

  const Vec limit = {threshold, threshold};
  // As in the AVX2 kernel: of each group's z, the next step's parts before c
  // is added, zx^2 - zy^2 from the escape test's squares and 2 zx zy, with
  // 2 zx as a product (its bits are those of zx + zx). The two pipes that
  // add then carry one operation less a step.
  static volatile double twoUnseen = 2.0;  // or the compiler turns the products back into sums
  const Vec two = {twoUnseen, twoUnseen};
  Vec squares[kGroups] = {}, cross[kGroups] = {};
  while (groups.busy > 0) {
    Vec sum[kGroups];
    Mask escaping[kGroups];
    Mask any = {};
    // Unrolled, so that the groups' values stay in registers from step to step.
#pragma GCC unroll 3
    for (int g = 0; g < kGroups; ++g) {
      const Vec nx = squares[g] + groups.re[g];
      const Vec ny = cross[g] + groups.im[g];
      const Vec xx = nx * nx, yy = ny * ny;
      sum[g] = xx + yy;
      squares[g] = xx - yy;
      cross[g] = (nx * two) * ny;
      escaping[g] = sum[g] >= limit;
      any |= escaping[g];
    }
    ++step;
    const bool outOfSteps = step == groups.deadline;
    if (!anyLane(any) && !outOfSteps) continue;

    // Some lane is done: it escaped, or its group took the last allowed step.
    const Vec now = {static_cast<double>(step), static_cast<double>(step)};
#pragma GCC unroll 3
    for (int g = 0; g < kGroups; ++g) {
      int done = (escaping[g][0] ? 1 : 0) | (escaping[g][1] ? 2 : 0);
      if (outOfSteps && groups.begin[g] + maxiter == step) done = 3;
      done &= groups.pending[g];
      if (!done) continue;
      const Mask lanes = {done & 1 ? -1LL : 0, done & 2 ? -1LL : 0};
      groups.sum[g] = lanes ? sum[g] : groups.sum[g];
      groups.at[g] = lanes ? now : groups.at[g];
      // Done lanes step on with the others, unheeded.
      groups.pending[g] &= ~done;
      if (groups.pending[g]) continue;
      groups.finish(g, conta, modulo);
      --groups.busy;
      groups.take(g, step);
      squares[g] = cross[g] = Vec{};
    }
    if (outOfSteps) {
      groups.deadline = step + maxiter;
      for (int g = 0; g < kGroups; ++g)
        if (groups.pending[g] && groups.begin[g] + maxiter < groups.deadline)
          groups.deadline = groups.begin[g] + maxiter;
    }
  }
}

}  // namespace esplora::detail
