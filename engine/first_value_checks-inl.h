// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the first-value proof, on a vector of points, compiled once
// for every target that includes this file (after its own Highway headers).
// Only IEEE operations each rounded on its own: no multiply-add. The
// reasoning is in docs/algorithms.md.

// Per-target include guard: each pass of the target loop compiles it anew.
#if defined(ESPLORA_ENGINE_FIRST_VALUE_CHECKS_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef ESPLORA_ENGINE_FIRST_VALUE_CHECKS_INL_H_
#undef ESPLORA_ENGINE_FIRST_VALUE_CHECKS_INL_H_
#else
#define ESPLORA_ENGINE_FIRST_VALUE_CHECKS_INL_H_
#endif

#include "engine/proof_bounds.h"
#include "hwy/highway.h"

HWY_BEFORE_NAMESPACE();
namespace esplora::HWY_NAMESPACE::first_value {
namespace hn = hwy::HWY_NAMESPACE;

// The disk of radius r around w holds c, whose distance from w is (dx, dy):
// the squared distance raised, the squared radius lowered.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> diskHoldsC(D d, V dx, V dy, V r) {
  const V distance = hn::Mul(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), hn::Set(d, proof::kUp));
  return hn::And(hn::Gt(r, hn::Zero(d)), hn::Le(distance, hn::Mul(hn::Mul(r, r), hn::Set(d, proof::kDown))));
}

// The disk lies within kBounded; w is |w| raised already.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> diskBounded(D d, V w, V r) {
  return hn::Le(hn::Mul(hn::Add(w, r), hn::Set(d, proof::kUp)), hn::Set(d, proof::kBounded));
}

// The rounded step maps the disk into itself: z = w + e with |e| <= r steps
// to within |g| + 2|w|r + r^2 + kStepError of w, g = w^2 + c - w. g carries
// its own rounding as well: 2^-48 more, a few roundings of terms below 4.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> diskMapsIntoItself(D d, V g, V w, V r) {
  const V twoWR = hn::Mul(hn::Mul(hn::Set(d, 2.0), w), r);
  const V reach =
      hn::Add(hn::Add(hn::Add(hn::Add(g, twoWR), hn::Mul(r, r)), hn::Set(d, proof::kStepError)), hn::Set(d, 0x1p-48));
  return hn::Le(hn::Mul(reach, hn::Set(d, proof::kUp)), r);
}

// Whether the disk of radius 3/4 (1 - 2|w|) around w, for any w, proves that
// c's orbit never escapes from its first value c on: it holds c, and the
// rounded step maps it into itself. Without early returns, so that
// neighbouring proofs overlap in the processor: a comparison with a NaN (w at
// infinity) is false, like the check it stands for.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> diskAroundProves(D d, V cx, V cy, V wx, V wy) {
  const V one = hn::Set(d, 1.0), two = hn::Set(d, 2.0);
  const V modulusOfW = hn::Sqrt(hn::Add(hn::Mul(wx, wx), hn::Mul(wy, wy)));
  const V w = hn::Mul(modulusOfW, hn::Set(d, proof::kUp));
  // The disk of radius r = 3/4 (1 - |multiplier|) around w. |x| + |y| >= |z|
  // stands in for a square root for the tiny g.
  const V r = hn::Mul(hn::Set(d, 0.75), hn::Sub(one, hn::Mul(two, modulusOfW)));
  const V gx = hn::Sub(hn::Add(hn::Sub(hn::Mul(wx, wx), hn::Mul(wy, wy)), cx), wx);
  const V gy = hn::Sub(hn::Add(hn::Mul(hn::Mul(two, wx), wy), cy), wy);
  const V g = hn::Mul(hn::Add(hn::Abs(gx), hn::Abs(gy)), hn::Set(d, proof::kUp));
  const auto inRange = hn::And(hn::Le(hn::Abs(cx), two), hn::Le(hn::Abs(cy), two));
  const auto holdsC = diskHoldsC(d, hn::Sub(cx, wx), hn::Sub(cy, wy), r);
  return hn::And(hn::And(inRange, holdsC), hn::And(diskBounded(d, w, r), diskMapsIntoItself(d, g, w, r)));
}

// Whether c's orbit provably never escapes from its first value c on, by the
// disk around its fixed point w = (1 - sqrt(1 - 4c)) / 2, whose multiplier is
// 2w: attracting inside the main cardioid; outside it, the disk's radius
// comes out negative and the disk holds nothing.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> neverEscapes(D d, V cx, V cy) {
  const V one = hn::Set(d, 1.0), two = hn::Set(d, 2.0), four = hn::Set(d, 4.0);
  // Only a guess: the checks are the proof.
  const V a = hn::Sub(one, hn::Mul(four, cx)), b = hn::Neg(hn::Mul(four, cy));
  const V sr = hn::Sqrt(hn::Div(hn::Add(hn::Sqrt(hn::Add(hn::Mul(a, a), hn::Mul(b, b))), a), two));
  const V wx = hn::Div(hn::Sub(one, sr), two);
  const V wy = hn::Neg(hn::Div(hn::Div(b, hn::Mul(two, sr)), two));
  return diskAroundProves(d, cx, cy, wx, wy);
}

// The rounded cardioid test that filters points before the proof's roots.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> inCardioid(D d, V cx, V cy) {
  const V x = hn::Sub(cx, hn::Set(d, 0.25));
  const V q = hn::Add(hn::Mul(x, x), hn::Mul(cy, cy));
  return hn::Le(hn::Mul(q, hn::Add(q, x)), hn::Mul(hn::Set(d, 0.25), hn::Mul(cy, cy)));
}

}  // namespace esplora::HWY_NAMESPACE::first_value
HWY_AFTER_NAMESPACE();

#endif  // ESPLORA_ENGINE_FIRST_VALUE_CHECKS_INL_H_
