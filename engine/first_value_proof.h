// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/first_value_checks.h"

namespace esplora {

// True if the orbit of c under the rounded step (the step as calcolapunto
// rounds it) provably never escapes from its first value c on: c lies in the
// main cardioid, close enough to the fixed point its orbit is drawn to that
// a disk around that point holds c and is mapped into itself. False where
// the proof does not go through, which says nothing about c. The reasoning
// is in docs/algorithms.md.
bool firstValueNeverEscapes(float cx, float cy);

// The indices k < count, in order, of the points for which
// firstValueNeverEscapes holds, into proven (room for count); their number.
int provenFirstValues(const float* cx, const float* cy, int count, int* proven);
// The same, four points a vector; the processor must have AVX2.
int provenFirstValuesAvx2(const float* cx, const float* cy, int count, int* proven);

// Cheap tests that every c for which firstValueNeverEscapes holds passes.
// The proof needs |w|^2 <= 3/4 (1 - 2|w|) for the fixed point w, so |w| <=
// 0.3956, and c = w - w^2 has its real part within [-|w| - |w|^2, 1/8 +
// |w|^2], [-0.5521, 0.2815]; the strip leaves room for rounding. Inside it,
// c must lie in the main cardioid.
constexpr float kProvableLeast = -0.5625f, kProvableMost = 0.3125f;

inline bool maybeProvable(float cx, float cy) {
  if (!(cx >= kProvableLeast && cx <= kProvableMost)) return false;
  return first_value::inCardioid(static_cast<double>(cx), static_cast<double>(cy));
}

// Whether a batch may hold points in the strip, from every eighth real part
// and the last: the passes' batches are columns, whose real parts are all
// one, and a batch wrongly turned away only misses a shortcut. Most views
// have no point in the strip, and then cost only this.
bool mayHoldProvablePoints(const float* cx, int count);

}  // namespace esplora
