// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rounding bounds that the proofs of orbits that never escape rest on:
// the first-value proof and the looks at running orbits use the same ones.
// The reasoning is in docs/algorithms.md.

namespace esplora::proof {

// One rounded step from |z| <= 2 with |cx|, |cy| <= 2 lands within this of
// the exact z^2 + c: its rounding is at most 5u|z|^2 + u(|cx| + |cy|), below
// 24u with u = 2^-53; this is more than twice that.
constexpr double kStepError = 0x1p-47;
// Raises a quantity computed with a few roundings to nearest to a bound on
// its exact value, and lowers one to a bound below it: each rounding moves a
// result by at most 2^-53 of itself.
constexpr double kUp = 1.0 + 0x1p-48;
constexpr double kDown = 1.0 - 0x1p-48;
// Every disk stays inside this radius, so no value in it counts as escaped:
// its squared modulus rounds below 4 and the root below 2.
constexpr double kBounded = 1.99;

}  // namespace esplora::proof
