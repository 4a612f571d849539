// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/kernel.h"

namespace esplora::detail {

// The vector kernel as built for one instruction set.
struct LaneKernel {
  int64_t target;  // Highway's bit for it
  int lanes;       // doubles a vector
  // The points' results as iteratePoints leaves them, with the escape
  // threshold given; with looks, also looking at running orbits. Returns how
  // many points the looks stopped.
  int (*iterate)(const float* cx, const float* cy, int count, int32_t maxiter, double threshold, InsideModulus inside,
                 bool looks, int32_t* conta, float* modulo);
  // The indices k < count, in order, of the points whose first value is
  // proven never to escape, into proven (room for count); their number.
  int (*provenFirstValues)(const float* cx, const float* cy, int count, int* proven);
};

// Every target the kernel is built for, best first, whether or not this
// processor runs it.
extern const LaneKernel kLaneKernels[];
extern const int kLaneKernelCount;

// The kernel a vector path runs now.
const LaneKernel& laneKernelFor(KernelPath path);

}  // namespace esplora::detail
