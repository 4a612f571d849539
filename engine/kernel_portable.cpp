// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernel.h"

namespace esplora::detail {
namespace {

// Two doubles a vector, as every 64-bit processor has (SSE2 on x86-64).
using Vec = double __attribute__((vector_size(16)));
using Mask = long long __attribute__((vector_size(16)));
constexpr int kWidth = 2;   // the points of a group
constexpr int kGroups = 3;  // independent groups in flight: as many as the registers hold (docs/algorithms.md)

// The points the groups iterate. Resumed points already took some steps in
// the sweep below and go on from the z they reached; the others start at 0.
struct Points {
  const float* cx;
  const float* cy;
  int count;
  // Resumed points only:
  const int* index;       // where the point's results go
  const int32_t* done;    // the steps it took
  const double* squares;  // and its z, as the next step's partials
  const double* cross;
};

// Whether any lane of the mask is set, tested as one 128-bit integer
// rather than lane by lane.
bool anyLane(Mask m) {
  __extension__ unsigned __int128 bits;  // a GCC type, as the vectors are
  std::memcpy(&bits, &m, sizeof bits);
  return bits != 0;
}

// Both lanes' square roots, in one instruction where there is one.
Vec sqrtLanes(Vec x) {
#ifdef __SSE2__
  return __builtin_ia32_sqrtpd(x);
#else
  return Vec{std::sqrt(x[0]), std::sqrt(x[1])};
#endif
}

// The AVX2 kernel's scheme on two-lane vectors: neighbours iterate in
// lockstep as a group, and a finished group takes the next points at once,
// so that no lane waits for a whole batch to end.
template <bool kResumed>
struct Groups {
  Groups(const Points& p, int32_t limit) : points(p), maxiter(limit) {}

  Points points;
  int32_t maxiter;
  int next = 0;
  int busy = 0;
  long long deadline = 0;  // no busy group runs out of steps before this

  Vec re[kGroups];
  Vec im[kGroups];
  Vec squares[kGroups];  // z as the next step's partials when the group took its points
  Vec cross[kGroups];
  Vec sum[kGroups];          // a done lane's sum of squares when it finished
  Vec at[kGroups];           // and the step count then
  int first[kGroups];        // the group's first point
  int size[kGroups];         // how many points it holds: two, one at the end
  int pending[kGroups];      // one bit per lane still running
  long long begin[kGroups];  // the step count when the group's points would have started

  // Gives group g the next points, or leaves it idle at c = 0, where z stays
  // 0 and never escapes. Inlined: a call would save every vector register
  // of the step loop.
  __attribute__((always_inline)) void take(int g, long long step) {
    const float* cx = points.cx + next;
    const float* cy = points.cy + next;
    int n = points.count - next < kWidth ? points.count - next : kWidth;
    if (kResumed && n == kWidth && points.done[next] != points.done[next + 1]) n = 1;  // a group's lanes step alike
    squares[g] = cross[g] = Vec{};
    if (n == kWidth) {
      // Whole vectors: stored lane by lane, they would reach the step
      // through a failed store forward, on its chain.
      re[g] = Vec{cx[0], cx[1]}, im[g] = Vec{cy[0], cy[1]};
      if (kResumed) {
        std::memcpy(&squares[g], points.squares + next, sizeof(Vec));
        std::memcpy(&cross[g], points.cross + next, sizeof(Vec));
      }
    } else {
      re[g] = im[g] = Vec{};
      for (int b = 0; b < n; ++b) {
        re[g][b] = cx[b], im[g][b] = cy[b];
        if (kResumed) squares[g][b] = points.squares[next + b], cross[g][b] = points.cross[next + b];
      }
    }
    sum[g] = at[g] = Vec{};
    first[g] = next;
    size[g] = n;
    pending[g] = (1 << n) - 1;
    begin[g] = kResumed && n ? step - points.done[next] : step;
    if (n == 0) return;
    next += n;
    // Groups already busy started earlier, and took no fewer steps before
    // (the sweep's points come first): they run out no later than this one.
    if (++busy == 1) deadline = begin[g] + maxiter;
  }

  // Writes out group g's points once its last lane is done.
  void finish(int g, int32_t* conta, float* modulo) const {
    // The stored modulus, from the sum the escape test compared.
    const Vec modulus = sqrtLanes(sum[g]);
    for (int b = 0; b < size[g]; ++b) {
      const int k = kResumed ? points.index[first[g] + b] : first[g] + b;
      conta[k] = static_cast<int32_t>(at[g][b] - static_cast<double>(begin[g]));
      modulo[k] = static_cast<float>(modulus[b]);
    }
  }
};

// Out of line, as is the sweep, so that each loop has the registers to itself.
template <bool kResumed>
__attribute__((noinline)) void iterateGroups(const Points& points, int32_t maxiter, Vec limit, Vec two, int32_t* conta,
                                             float* modulo) {
  Groups<kResumed> groups(points, maxiter);
  long long step = 0;
  for (int g = 0; g < kGroups; ++g) groups.take(g, step);
  // As in the AVX2 kernel: of each group's z, the next step's parts before c
  // is added, zx^2 - zy^2 from the escape test's squares and 2 zx zy, with
  // 2 zx as a product (its bits are those of zx + zx). The two pipes that
  // add then carry one operation less a step.
  Vec squares[kGroups], cross[kGroups];
#pragma GCC unroll 3  // or the arrays stay in memory
  for (int g = 0; g < kGroups; ++g) squares[g] = groups.squares[g], cross[g] = groups.cross[g];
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
      squares[g] = groups.squares[g], cross[g] = groups.cross[g];
    }
    if (outOfSteps) {
      groups.deadline = step + maxiter;
      for (int g = 0; g < kGroups; ++g)
        if (groups.pending[g] && groups.begin[g] + maxiter < groups.deadline)
          groups.deadline = groups.begin[g] + maxiter;
    }
  }
}

// Most points of a view away from the set escape within a few steps, and
// there the groups' booking, a mispredicted branch at nearly every escape,
// costs more than the steps. So points first take up to kSweepSteps steps
// in batches that note each lane's escape without a branch; a batch ends
// once all of its lanes escaped, at one unforeseen branch for eight points.
// The points still running go on in groups, from the z they reached
// (docs/algorithms.md).
constexpr int kSweepVectors = 4;
constexpr int kSweepPoints = kSweepVectors * kWidth;
constexpr int32_t kSweepSteps = 24;
// The first batch tells whether the sweep pays; if none of its points
// escaped after this many steps, the rest would be no different.
constexpr int32_t kProbeSteps = 8;

// The points the sweep leaves to the groups.
struct Leftovers {
  std::vector<int> index;
  std::vector<float> cx, cy;
  std::vector<int32_t> done;
  std::vector<double> squares, cross;
  int count = 0;
  std::vector<int> skipped;  // the batches the sweep left out

  void reset(int capacity) {
    count = 0;
    skipped.clear();
    if (static_cast<int>(index.size()) >= capacity) return;
    index.resize(capacity);
    cx.resize(capacity), cy.resize(capacity);
    done.resize(capacity);
    squares.resize(capacity), cross.resize(capacity);
  }

  Points points() const {
    return {cx.data(), cy.data(), count, index.data(), done.data(), squares.data(), cross.data()};
  }

  // Books point k, not yet stepped, in slot `slot`.
  void put(int slot, int k, float x, float y) {
    index[slot] = k, cx[slot] = x, cy[slot] = y;
    done[slot] = 0, squares[slot] = cross[slot] = 0;
  }
};

// Sweeps the kSweepPoints points at cx, cy, of which the first n are real,
// numbered from `first` on. Leaves the results of those that escaped, and
// books the others from slot `left` on. Returns the leftovers' new count.
// With kProbe, gives up after kProbeSteps steps if no lane escaped, and
// returns -1. Inlined, for n to be known in the sweep's usual call.
template <bool kProbe = false>
inline __attribute__((always_inline)) int sweepBatch(const float* cx, const float* cy, int n, int first, Vec limit,
                                                     int32_t* conta, float* modulo, Leftovers& rest, int left) {
  Vec re[kSweepVectors], im[kSweepVectors];
  Mask live[kSweepVectors];
#pragma GCC unroll 4
  for (int v = 0; v < kSweepVectors; ++v) {
    re[v] = Vec{cx[kWidth * v], cx[kWidth * v + 1]};
    im[v] = Vec{cy[kWidth * v], cy[kWidth * v + 1]};
    live[v] = Mask{kWidth * v < n ? -1LL : 0, kWidth * v + 1 < n ? -1LL : 0};
  }
  Vec squares[kSweepVectors] = {}, cross[kSweepVectors] = {};
  Mask steps[kSweepVectors] = {};
  // Every step's sums, stored rather than picked out as they come: a
  // lane's is found by its count at the end.
  Vec sums[kSweepSteps][kSweepVectors];
  for (int32_t step = 1;; ++step) {
    Mask running = {};
#pragma GCC unroll 4
    for (int v = 0; v < kSweepVectors; ++v) {
      const Vec nx = squares[v] + re[v];
      const Vec ny = cross[v] + im[v];
      const Vec xx = nx * nx, yy = ny * ny;
      const Vec sum = xx + yy;
      squares[v] = xx - yy;
      // 2 zx as a sum here, with the same bits as the groups' product: the
      // register that would hold 2.0 keeps a z out of memory.
      cross[v] = (nx + nx) * ny;
      sums[step - 1][v] = sum;
      steps[v] -= live[v];  // a live lane's mask is -1
      // Kept in memory, off the chains: in a register, it would push a z out.
      asm("" : "+m"(steps[v]));
      live[v] &= ~(sum >= limit);
      running |= live[v];
    }
    if (!anyLane(running) || step == kSweepSteps) break;
    if (kProbe && step == kProbeSteps) {
      Mask escaped = {};
      for (int v = 0; v < kSweepVectors; ++v)
        escaped |= steps[v] - kProbeSteps;  // a lane's count stops when it escapes
      if (!anyLane(escaped)) return -1;
    }
  }
  // Every lane's results are written; a leftover's are overwritten later.
  using Floats = float __attribute__((vector_size(8)));
  using Ints = int32_t __attribute__((vector_size(8)));
  Mask running = {};
#pragma GCC unroll 4
  for (int v = 0; v < kSweepVectors; ++v) {
    // A lane that never ran (count 0) reads the first sums, unheeded.
    const long long s0 = steps[v][0] ? steps[v][0] - 1 : 0, s1 = steps[v][1] ? steps[v][1] - 1 : 0;
    const Vec escapeSum = {sums[s0][v][0], sums[s1][v][1]};
    const Floats modulus = __builtin_convertvector(sqrtLanes(escapeSum), Floats);
    const Ints count = __builtin_convertvector(steps[v], Ints);
    std::memcpy(conta + kWidth * v, &count, sizeof count);
    std::memcpy(modulo + kWidth * v, &modulus, sizeof modulus);
    running |= live[v];
  }
  if (!anyLane(running)) return left;
#pragma GCC unroll 8
  for (int b = 0; b < kSweepPoints; ++b) {
    const int v = b / kWidth, lane = b % kWidth;
    // Booked without a branch: the slot is taken only if the lane still runs.
    rest.index[left] = first + b, rest.cx[left] = cx[b], rest.cy[left] = cy[b];
    rest.done[left] = kSweepSteps;
    rest.squares[left] = squares[v][lane], rest.cross[left] = cross[v][lane];
    left += live[v][lane] ? 1 : 0;
  }
  return left;
}

// The same for the last few points, padded with points at c = 0, which
// count as done at once.
int sweepLastBatch(const float* cx, const float* cy, int n, int first, Vec limit, int32_t* conta, float* modulo,
                   Leftovers& rest, int left) {
  float x[kSweepPoints] = {}, y[kSweepPoints] = {}, m[kSweepPoints];
  int32_t c[kSweepPoints];
  for (int b = 0; b < n; ++b) x[b] = cx[b], y[b] = cy[b];
  left = sweepBatch(x, y, n, first, limit, c, m, rest, left);
  for (int b = 0; b < n; ++b) conta[b] = c[b], modulo[b] = m[b];
  return left;
}

// Sweeps the points, leaving those still running in `rest`. Where none of
// the first batch escaped soon, the sweep would mostly cost: it then stops,
// and returns false for the groups to take every point from the start.
__attribute__((noinline)) bool sweep(const float* cx, const float* cy, int count, Vec limit, int32_t* conta,
                                     float* modulo, Leftovers& rest) {
  rest.reset(count + kSweepPoints);  // a batch books its lanes one slot past its leftovers
  // Counted here, not in `rest`: there, every store to its arrays would reload it.
  int left = 0, skip = 0, backoff = 0;
  for (int p = 0; p < count; p += kSweepPoints) {
    const int n = count - p < kSweepPoints ? count - p : kSweepPoints;
    if (skip > 0) {
      --skip;
      rest.skipped.push_back(p);
      continue;
    }
    const int before = left;
    if (p == 0 && n == kSweepPoints) {
      left = sweepBatch<true>(cx, cy, n, p, limit, conta, modulo, rest, left);
      if (left < 0) return false;
    } else if (n == kSweepPoints) {
      left = sweepBatch(cx + p, cy + p, n, p, limit, conta + p, modulo + p, rest, left);
    } else {
      left = sweepLastBatch(cx + p, cy + p, n, p, limit, conta + p, modulo + p, rest, left);
    }
    if (left - before < n) {
      backoff = 0;
      continue;
    }
    if (p == 0) return false;
    // Where no point escaped, the sweep only cost: neighbours skip it, for
    // longer each time it fails again.
    backoff = backoff ? 2 * backoff : 1;
    skip = backoff;
  }
  // After the swept ones: a group then never takes points that took more
  // steps than those of a group taken before, as the groups' deadline
  // assumes, and points that took different steps seldom meet.
  for (const int p : rest.skipped)
    for (int b = 0; b < kSweepPoints && p + b < count; ++b) rest.put(left++, p + b, cx[p + b], cy[p + b]);
  rest.count = left;
  return true;
}

}  // namespace

void iteratePointsPortable(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                           int32_t* conta, float* modulo) {
  if (count <= 0) return;
  const Vec limit = {threshold, threshold};
  static volatile double twoUnseen = 2.0;  // or the compiler turns the products back into sums
  const Vec two = {twoUnseen, twoUnseen};

  thread_local Leftovers rest;
  if (maxiter <= kSweepSteps || !sweep(cx, cy, count, limit, conta, modulo, rest)) {
    iterateGroups<false>(Points{cx, cy, count, nullptr, nullptr, nullptr, nullptr}, maxiter, limit, two, conta, modulo);
    return;
  }
  if (rest.count > 0) iterateGroups<true>(rest.points(), maxiter, limit, two, conta, modulo);
}

}  // namespace esplora::detail
