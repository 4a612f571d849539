// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks of the first-value proof, written once for one point (double)
// and for a vector of points (AVX2): each caller supplies the square root
// and the absolute value for its type, as math.root(x) and
// math.magnitude(x), and gets a bool or a lane mask. Only operators and
// those two, so that nothing here is compiled for one processor and kept
// by the linker for another. The reasoning is in docs/algorithms.md.

namespace esplora::first_value {

// One rounded step from |z| <= 2 with |cx|, |cy| <= 2 lands within this of
// the exact z^2 + c: its rounding is at most 5u|z|^2 + u(|cx| + |cy|), below
// 24u with u = 2^-53; this is more than twice that.
constexpr double kStepError = 0x1p-47;
// Raises a sum or product of non-negative terms, each rounded to nearest a
// few times, to a bound on its exact value.
constexpr double kUp = 1.0 + 0x1p-48;
constexpr double kDown = 1.0 - 0x1p-48;  // and lowers one to a bound below it
// The disk stays inside this radius, so no value in it counts as escaped:
// its squared modulus rounds below 4 and the root below 2.
constexpr double kBounded = 1.99;

// Without early returns, so that a batch's proofs overlap in the processor
// instead of waiting on each other's square roots: a comparison with a NaN
// (c outside the cardioid, w at infinity) is false, like the checks it
// stands for.
template <typename V, typename Math>
auto neverEscapes(V cx, V cy, Math math) {
  // The attracting fixed point w = (1 - sqrt(1 - 4c)) / 2, whose multiplier
  // is 2w. Only a guess: the checks below are the proof.
  const V a = 1.0 - 4.0 * cx, b = -4.0 * cy;
  const V sr = math.root((math.root(a * a + b * b) + a) / 2.0);
  const V wx = (1.0 - sr) / 2.0, wy = -(b / (2.0 * sr)) / 2.0;
  const V modulusOfW = math.root(wx * wx + wy * wy);
  const V w = modulusOfW * kUp;
  // The disk of radius r around w, r = 3/4 (1 - |multiplier|): it holds c,
  // lies within kBounded, and the rounded step maps it into itself, since
  // z = w + d with |d| <= r steps to within |w^2 + c - w| + 2|w|r + r^2 +
  // kStepError of w. g carries the rounding of its own computation too, a
  // few u of terms below 4. Squares and |x| + |y| >= |z| stand in for
  // square roots where they can.
  const V r = 0.75 * (1.0 - 2.0 * modulusOfW);
  const V gx = ((wx * wx - wy * wy) + cx) - wx;
  const V gy = ((2.0 * wx) * wy + cy) - wy;
  const V g = (math.magnitude(gx) + math.magnitude(gy)) * kUp;
  const V dx = cx - wx, dy = cy - wy;
  const auto inRange = (math.magnitude(cx) <= 2.0) & (math.magnitude(cy) <= 2.0);
  const auto holdsC = (r > 0.0) & ((dx * dx + dy * dy) * kUp <= (r * r) * kDown);
  const auto bounded = (w + r) * kUp <= kBounded;
  const auto mapsIntoItself = (g + 2.0 * w * r + r * r + kStepError + 0x1p-48) * kUp <= r;
  return inRange & holdsC & bounded & mapsIntoItself;
}

// The rounded cardioid test behind maybeProvable, as a bool or a lane mask.
template <typename V>
auto inCardioid(V cx, V cy) {
  const V x = cx - 0.25, y = cy;
  const V q = x * x + y * y;
  return q * (q + x) <= 0.25 * (y * y);
}

}  // namespace esplora::first_value
