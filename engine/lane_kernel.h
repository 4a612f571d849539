// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/kernel.h"

namespace esplora::detail {

// The vector kernel on the target Highway's dispatch chose, for the paths.
// The points' results as iteratePoints leaves them, with the escape
// threshold given; with looks, also looking at running orbits. Returns how
// many points the looks stopped.
int iterateLanes(const float* cx, const float* cy, int count, int32_t maxiter, double threshold, InsideModulus inside,
                 bool looks, int32_t* conta, float* modulo);

// The indices k < count, in order, of the points whose first value is
// proven never to escape, into proven (room for count); their number.
int provenFirstValuesOnLanes(const float* cx, const float* cy, int count, int* proven);

}  // namespace esplora::detail
