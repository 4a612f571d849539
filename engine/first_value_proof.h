// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/kernel.h"

namespace esplora {

// A point's orbit under the rounded step (the step as calcolapunto rounds
// it) provably never escapes from its first value c on where c lies in the
// main cardioid, close enough to the fixed point its orbit is drawn to that
// a disk around that point holds c and is mapped into itself. The proof may
// fail, which says nothing about c. The reasoning is in docs/algorithms.md.

// The indices k < count, in order, of the points so proven, into proven
// (room for count); their number. A vector of points at a time, on the
// vector kernel's target, each target proving the same points.
int provenFirstValues(const float* cx, const float* cy, int count, int* proven);

// Every c that the proof holds for lies in this strip and in the cardioid.
// The proof needs |w|^2 <= 3/4 (1 - 2|w|) for the fixed point w, so |w| <=
// 0.3956, and c = w - w^2 has its real part within [-|w| - |w|^2, 1/8 +
// |w|^2], [-0.5521, 0.2815]; the strip leaves room for rounding.
constexpr float kProvableLeast = -0.5625f, kProvableMost = 0.3125f;

// Whether a batch may hold points in the strip, from every eighth real part
// and the last: the passes' batches are columns, whose real parts are all
// one, and a batch wrongly turned away only misses a shortcut. Most views
// have no point in the strip, and then cost only this.
bool mayHoldProvablePoints(const float* cx, int count);

}  // namespace esplora
