// SPDX-License-Identifier: GPL-3.0-or-later
// The vector kernel, written once over the lane width and compiled by
// Highway for every target it allows, each in a namespace of its own with
// its own instruction set: nothing here is reachable on a processor without
// that set but through Highway's dispatch at the end, which chooses from
// what the processor runs. Only IEEE operations each rounded on its own: no
// multiply-add, so every target gives calcolapunto's bits. The scheme is in
// docs/algorithms.md.

// Only the targets that a check here runs are built (docs/algorithms.md):
// an allow-list, so that a target a newer Highway adds is simply left out.
// What a builder leaves out comes on top, as ESPLORA_BUILDER_DISABLED_TARGETS
// from engine/CMakeLists.txt. The names Highway 1.0 lacks are defined, as
// none, after its list of targets; until then the preprocessor reads them
// as 0, which only its check for a baseline sees.
#define ESPLORA_KERNEL_TARGETS \
  (HWY_AVX2 | HWY_SSSE3 | ESPLORA_SSE2 | ESPLORA_NEON | ESPLORA_NEON_WITHOUT_AES | ESPLORA_PPC8 | HWY_SCALAR)
#define HWY_DISABLED_TARGETS (~ESPLORA_KERNEL_TARGETS | ESPLORA_BUILDER_DISABLED_TARGETS)
// Highway's portable target too, wherever a better one is the baseline: it
// is what a processor without the vector sets runs (Highway 1.0's NEON
// wants AES, which some arm64 processors lack), and so it is built, and
// tested, everywhere.
#define HWY_COMPILE_ALL_ATTAINABLE
// The portable target is the one-lane SCALAR, not the two-lane EMU128,
// which Highway offers with newer compilers: EMU128's lanes are loops, and
// SCALAR measured faster on 8 of the benchmark's 9 views, up to 3 times.
#define HWY_BROKEN_EMU128 1
#include "hwy/detect_targets.h"
#ifdef HWY_SSE2
#define ESPLORA_SSE2 HWY_SSE2
#else
#define ESPLORA_SSE2 0
#endif
// 32-bit Arm's NEON has no lanes of doubles.
#if HWY_ARCH_ARM_A64
#define ESPLORA_NEON HWY_NEON
#else
#define ESPLORA_NEON 0
#endif
#if defined(HWY_NEON_WITHOUT_AES) && HWY_ARCH_ARM_A64
#define ESPLORA_NEON_WITHOUT_AES HWY_NEON_WITHOUT_AES
#else
#define ESPLORA_NEON_WITHOUT_AES 0
#endif
// POWER8's VSX: Highway 1.0 names it but has no code for it.
#if __has_include("hwy/ops/ppc_vsx-inl.h")
#define ESPLORA_PPC8 HWY_PPC8
#else
#define ESPLORA_PPC8 0
#endif

#include <cstdint>
#include <cstring>

#include "engine/first_value_proof.h"
#include "engine/kernel.h"
#include "engine/lane_kernel.h"
#include "engine/settled_orbit.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/kernel_lanes.cpp"
// clang-format off
#include "hwy/foreach_target.h"  // IWYU pragma: keep; before Highway's other headers
#include "hwy/highway.h"
#include "engine/first_value_checks-inl.h"
// clang-format on

// No comparison of 64-bit integers before SSE4.2: Highway's stand-in takes
// several instructions, the doubles' one.
#define ESPLORA_SUMS_COMPARED_AS_DOUBLES (HWY_TARGET == HWY_SSSE3 || HWY_TARGET == ESPLORA_SSE2)

HWY_BEFORE_NAMESPACE();
namespace esplora::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
namespace {

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using DI = hn::RebindToSigned<D>;                            // the doubles' bits
using DF = hn::Rebind<float, D>;                             // a point's float parts
using DC = hn::Rebind<int32_t, D>;                           // its count
constexpr int kWidth = static_cast<int>(hn::MaxLanes(D()));  // the points of a group
// Independent groups in flight, to hide the latency of a step: as many as
// the registers hold without pushing a group's values onto the stack (with
// four groups of two-lane vectors, x86-64's sixteen registers did not).
constexpr int kGroups = kWidth >= 4 ? 4 : 3;
static_assert(kWidth <= kMaxProbeLanes, "a look takes a whole group");

// The lanes of a mask as bits, lane b as bit b.
HWY_INLINE int bitsOf(hn::Mask<D> m) {
  uint8_t bits[8] = {};
  hn::StoreMaskBits(D(), m, bits);
  return bits[0];
}

HWY_INLINE hn::Mask<D> maskOf(int lanes) {
  const uint8_t bits[8] = {static_cast<uint8_t>(lanes)};
  return hn::LoadMaskBits(D(), bits);
}

// The doubles rounded to floats as a cast rounds them, overflow to infinity
// included: Highway's SCALAR target clamps to the float range instead.
HWY_INLINE void storeAsFloats(V x, float* out) {
#if HWY_TARGET == HWY_SCALAR
  HWY_ALIGN double lanes[kWidth];
  hn::Store(x, D(), lanes);
  for (int b = 0; b < kWidth; ++b) out[b] = static_cast<float>(lanes[b]);
#else
  hn::StoreU(hn::DemoteTo(DF(), x), DF(), out);
#endif
}

#if !ESPLORA_SUMS_COMPARED_AS_DOUBLES
int64_t bitsOf(double x) {
  int64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
#endif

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

// Neighbouring points mostly take a similar number of steps, so a vector's
// worth of them iterate in lockstep as a group and leave together; a
// finished group takes the next points at once. Bookkeeping then happens
// once a group, and the few steps a group's quicker points waste cost less
// than booking every point on its own.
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
  // The earliest moment a busy group runs out of steps or is due a look:
  // kept the least of them at every take, and worked out again from every
  // group whenever it comes.
  long long deadline = 0;
  LookSchedule looks;

  HWY_ALIGN double re[kGroups][kWidth];
  HWY_ALIGN double im[kGroups][kWidth];
  // The last step's sums of squares, and the looking kernel's z: in memory
  // rather than registers, for the few steps that need them.
  HWY_ALIGN double last[kGroups][kWidth];
  HWY_ALIGN double zx[kGroups][kWidth];
  HWY_ALIGN double zy[kGroups][kWidth];
  V sum[kGroups];            // a done lane's sum of squares when it finished
  V at[kGroups];             // and the step count then
  int first[kGroups];        // the group's first point
  int points[kGroups];       // how many points it holds: a whole vector, fewer at the end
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
    const D d;
    const DF df;
    const int n = count - next < kWidth ? count - next : kWidth;
    if (n == kWidth) {
      hn::Store(hn::PromoteTo(d, hn::LoadU(df, cx + next)), d, re[g]);
      hn::Store(hn::PromoteTo(d, hn::LoadU(df, cy + next)), d, im[g]);
    } else {
      HWY_ALIGN float x[kWidth] = {}, y[kWidth] = {};
      for (int b = 0; b < n; ++b) x[b] = cx[next + b], y[b] = cy[next + b];
      hn::Store(hn::PromoteTo(d, hn::Load(df, x)), d, re[g]);
      hn::Store(hn::PromoteTo(d, hn::Load(df, y)), d, im[g]);
    }
    sum[g] = at[g] = hn::Zero(d);
    first[g] = next;
    points[g] = n;
    pending[g] = (1 << n) - 1;
    begin[g] = step;
    if constexpr (kLooks) look[g] = looks.first(step);
    if (n == 0) return;
    next += n;
    if (++busy == 1 || eventOf(g) < deadline) deadline = eventOf(g);
  }

  // Looks at the orbits of group g's lanes in `lanes`, now at z, and books
  // those proven never to escape as taking every step. Returns them.
  HWY_NOINLINE int lookAt(int g, int lanes, long long step) {
    const D d;
    const long long age = step - begin[g];
    HWY_ALIGN double s[kWidth], a[kWidth], atLimit[kMaxProbeLanes];
    const int proven = provenLanes(re[g], im[g], zx[g], zy[g], kWidth, lanes, static_cast<int32_t>(maxiter - age),
                                   inside == InsideModulus::kBelowTwo, threshold, atLimit);
    look[g] = looks.next(begin[g], age, proven != 0);
    stopped += __builtin_popcount(static_cast<unsigned>(proven));
    if (!proven) return 0;
    hn::Store(sum[g], d, s);
    hn::Store(at[g], d, a);
    for (int b = 0; b < kWidth; ++b)
      if (proven >> b & 1) s[b] = atLimit[b], a[b] = static_cast<double>(begin[g] + maxiter);
    sum[g] = hn::Load(d, s);
    at[g] = hn::Load(d, a);
    return proven;
  }

  // Sets c to 0 in group g's lanes `lanes`: with their z set to 0 as well,
  // by the loop that holds z, they stay at 0.
  void park(int g, hn::Mask<D> lanes) {
    const D d;
    hn::Store(hn::IfThenZeroElse(lanes, hn::Load(d, re[g])), d, re[g]);
    hn::Store(hn::IfThenZeroElse(lanes, hn::Load(d, im[g])), d, im[g]);
  }

  // Writes out group g's points once its last lane is done.
  void finish(int g, int32_t* conta, float* modulo) const {
    const D d;
    const auto steps = hn::DemoteTo(DC(), hn::Sub(at[g], hn::Set(d, static_cast<double>(begin[g]))));
    // The stored modulus, from the sum the escape test compared.
    const V modulus = hn::Sqrt(sum[g]);
    const int p = first[g];
    if (points[g] == kWidth) {
      hn::StoreU(steps, DC(), conta + p);
      storeAsFloats(modulus, modulo + p);
      return;
    }
    HWY_ALIGN int32_t c[kWidth];
    HWY_ALIGN float m[kWidth];
    hn::Store(steps, DC(), c);
    storeAsFloats(modulus, m);
    for (int b = 0; b < points[g]; ++b) conta[p + b] = c[b], modulo[p + b] = m[b];
  }
};

// 2 zx as a product gives the bits of zx + zx, and the multiply pipes have
// room where the adding ones have none. Read from memory, so that the
// compiler cannot turn the product back into a sum.
volatile double twoUnseen = 2.0;

// The bookings this target's kernel has made in this thread, for the tests
// and the benchmark.
thread_local long long bookingsMade = 0;

template <bool kLooks>
int iterate(const float* cx, const float* cy, int count, int32_t maxiter, double threshold, InsideModulus inside,
            int32_t* conta, float* modulo) {
  const D d;
  const DI di;
  Groups<kLooks> groups(cx, cy, count, maxiter, threshold, inside);
  long long step = 0;
  for (int g = 0; g < kGroups; ++g) groups.take(g, step);

  const V limit = hn::Set(d, threshold);
#if !ESPLORA_SUMS_COMPARED_AS_DOUBLES
  // A sum of squares is +0 or more, or a NaN, and the bits of doubles from +0
  // on are ordered as their values: sum >= threshold where its bits, as an
  // integer, exceed the threshold's less one. A NaN may pass as well: the
  // booking compares again as doubles. On AVX2 an integer comparison runs on
  // any of the four vector pipes, a double one only on the two that add.
  const auto below = hn::Set(di, bitsOf(threshold) - 1);
#endif
  const V two = hn::Set(d, twoUnseen);
  // Of each group's z, the next step's two parts before c is added: zx^2 -
  // zy^2, from the squares the escape test took (the next step's squares, bit
  // for bit), and 2 zx zy. A step then needs four products, four sums and a
  // comparison, instead of five, five and one.
  V squares[kGroups], cross[kGroups];
#pragma GCC unroll 4  // or the arrays stay in memory
  for (int g = 0; g < kGroups; ++g) squares[g] = cross[g] = hn::Zero(d);

  long long bookings = 0;
  while (groups.busy > 0) {
    auto any = hn::Zero(di);
    // Unrolled, so that the groups' values stay in registers from step to step.
#pragma GCC unroll 4
    for (int g = 0; g < kGroups; ++g) {
      const V nx = hn::Add(squares[g], hn::Load(d, groups.re[g]));
      const V ny = hn::Add(cross[g], hn::Load(d, groups.im[g]));
      const V xx = hn::Mul(nx, nx), yy = hn::Mul(ny, ny);
      const V sum = hn::Add(xx, yy);
      squares[g] = hn::Sub(xx, yy);
      cross[g] = hn::Mul(hn::Mul(nx, two), ny);
      // Stored, and the stores made to happen, so that these values leave
      // their registers: kept there, they would push the groups' out.
      hn::Store(sum, d, groups.last[g]);
      asm("" : "+m"(groups.last[g]));
      if constexpr (kLooks) {
        hn::Store(nx, d, groups.zx[g]);
        hn::Store(ny, d, groups.zy[g]);
        asm("" : "+m"(groups.zx[g]), "+m"(groups.zy[g]));
      }
#if ESPLORA_SUMS_COMPARED_AS_DOUBLES
      any = hn::Or(any, hn::BitCast(di, hn::VecFromMask(d, hn::Ge(sum, limit))));
#else
      any = hn::Or(any, hn::VecFromMask(di, hn::Gt(hn::BitCast(di, sum), below)));
#endif
    }
    ++step;
    // Every event is set to come after the step it is set at, so the
    // deadline is met exactly; compared as at or past, an event set too
    // early would still be booked, a step late, rather than never.
    const bool due = step >= groups.deadline;
    if (hn::AllFalse(di, hn::MaskFromVec(any)) && !due) continue;

    // Some lane is done: it escaped, or its group took the last allowed
    // step, or a look proves it never escapes.
    ++bookings;
    const V now = hn::Set(d, static_cast<double>(step));
#pragma GCC unroll 4
    for (int g = 0; g < kGroups; ++g) {
      const V sum = hn::Load(d, groups.last[g]);
      int done = bitsOf(hn::Ge(sum, limit));
      const bool last = due && groups.begin[g] + maxiter <= step;
      if (last) done = (1 << kWidth) - 1;
      done &= groups.pending[g];
      int proven = 0;
      if constexpr (kLooks)
        if (due && !last && groups.look[g] <= step && (groups.pending[g] & ~done))
          proven = groups.lookAt(g, groups.pending[g] & ~done, step);
      if (!(done | proven)) continue;
      if (done) {
        const auto lanes = maskOf(done);
        groups.sum[g] = hn::IfThenElse(lanes, sum, groups.sum[g]);
        groups.at[g] = hn::IfThenElse(lanes, now, groups.at[g]);
      }
      groups.pending[g] &= ~(done | proven);
      if (groups.pending[g]) {
        // Done lanes step on with the others, parked at c = 0 and z = 0,
        // where they stay: left to run, an escaped lane's sum grows to
        // infinity and then NaN, which calls for a booking at every step
        // where the processor's NaN is positive (arm64's).
        const auto parked = maskOf(done | proven);
        groups.park(g, parked);
        squares[g] = hn::IfThenZeroElse(parked, squares[g]);
        cross[g] = hn::IfThenZeroElse(parked, cross[g]);
        continue;
      }
      groups.finish(g, conta, modulo);
      --groups.busy;
      groups.take(g, step);
      squares[g] = cross[g] = hn::Zero(d);
    }
    if (due) {
      // A group taken now runs out last of all.
      groups.deadline = step + maxiter;
      for (int g = 0; g < kGroups; ++g)
        if (groups.pending[g] && groups.eventOf(g) < groups.deadline) groups.deadline = groups.eventOf(g);
    }
  }
  bookingsMade += bookings;
  return groups.stopped;
}

}  // namespace

int IterateLanes(const float* cx, const float* cy, int count, int32_t maxiter, double threshold, InsideModulus inside,
                 bool looks, int32_t* conta, float* modulo) {
  if (count <= 0) return 0;
  if (looks) return iterate<true>(cx, cy, count, maxiter, threshold, inside, conta, modulo);
  return iterate<false>(cx, cy, count, maxiter, threshold, inside, conta, modulo);
}

int ProvenFirstValues(const float* cx, const float* cy, int count, int* proven) {
  const D d;
  const DF df;
  int n = 0;
  for (int k = 0; k < count; k += kWidth) {
    const int lanes = count - k < kWidth ? count - k : kWidth;
    V x, y;
    if (lanes == kWidth) {
      x = hn::PromoteTo(d, hn::LoadU(df, cx + k));
      y = hn::PromoteTo(d, hn::LoadU(df, cy + k));
    } else {
      HWY_ALIGN float px[kWidth] = {}, py[kWidth] = {};
      for (int b = 0; b < lanes; ++b) px[b] = cx[k + b], py[b] = cy[k + b];
      x = hn::PromoteTo(d, hn::Load(df, px));
      y = hn::PromoteTo(d, hn::Load(df, py));
    }
    // Float bounds compare the same as doubles.
    const auto inStrip = hn::And(hn::Ge(x, hn::Set(d, static_cast<double>(kProvableLeast))),
                                 hn::Le(x, hn::Set(d, static_cast<double>(kProvableMost))));
    const auto filtered = hn::And(inStrip, first_value::inCardioid(d, x, y));
    // Most points of a column in the strip lie outside the cardioid, in
    // runs: their square roots are skipped a vector at a time.
    if (hn::AllFalse(d, filtered)) continue;
    const int bits = bitsOf(hn::And(filtered, first_value::neverEscapes(d, x, y)));
    for (int b = 0; b < lanes; ++b) {  // lanes past the end are no points
      proven[n] = k + b;
      n += bits >> b & 1;
    }
  }
  return n;
}

int LaneCount() { return kWidth; }
int64_t Target() { return HWY_TARGET; }
long long Bookings() { return bookingsMade; }

}  // namespace esplora::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace esplora {

HWY_EXPORT(IterateLanes);
HWY_EXPORT(ProvenFirstValues);
HWY_EXPORT(LaneCount);
HWY_EXPORT(Target);
HWY_EXPORT(Bookings);

// Highway's dispatch chooses the target once, from what the processor
// runs, and again after every useKernelTarget.
int detail::iterateLanes(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                         InsideModulus inside, bool looks, int32_t* conta, float* modulo) {
  return HWY_DYNAMIC_DISPATCH(IterateLanes)(cx, cy, count, maxiter, threshold, inside, looks, conta, modulo);
}

int detail::provenFirstValuesOnLanes(const float* cx, const float* cy, int count, int* proven) {
  return HWY_DYNAMIC_DISPATCH(ProvenFirstValues)(cx, cy, count, proven);
}

std::vector<int64_t> kernelTargets() { return hwy::SupportedAndGeneratedTargets(); }

const char* kernelTargetName(int64_t target) { return hwy::TargetName(target); }

int kernelLanes() { return HWY_DYNAMIC_DISPATCH(LaneCount)(); }

int64_t kernelTarget() { return HWY_DYNAMIC_DISPATCH(Target)(); }

long long kernelBookings() { return HWY_DYNAMIC_DISPATCH(Bookings)(); }

void useKernelTarget(int64_t target) { hwy::SetSupportedTargetsForTest(target); }

}  // namespace esplora
#endif  // HWY_ONCE
