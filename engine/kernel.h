// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace esplora {

// Ways of iterating many points at once. Every path gives, point for point,
// the conta and modulo that calcolapunto gives.
enum class KernelPath {
  kScalar,  // calcolapunto itself, one point after another
  kBest,    // the vector kernel on the best target this processor runs
};

// What a caller needs of the points that never escape.
enum class InsideModulus {
  kExact,     // conta and modulo exactly as calcolapunto leaves them
  kBelowTwo,  // conta is maxiter and modulo some value below 2: enough to tell they stayed
};

// Iterates the points (cx[k], cy[k]) for k < count with the limit maxiter
// (at least 1), leaving each point's step count and stored modulus, those of
// points that never escape as `inside` asks. With kBelowTwo, the vector
// paths may skip points of the main cardioid proven to stay from their first
// value on (at limits where that pays); no point that escapes within maxiter
// is ever among them.
void iteratePoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                   int32_t* conta, float* modulo);

// The same, where many points are expected never to escape (the caller
// knows from its previous batch): the vector paths then also look at orbits
// as they run, and stop those that repeat bit for bit or are held by a
// proven cycle of disks. The looks cost views that mostly escape, hence the
// choice. Returns how many points the looks stopped.
int iteratePointsLookingForCycles(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter,
                                  InsideModulus inside, int32_t* conta, float* modulo);

// The instruction sets the vector kernel is built for, as Highway's target
// bits: those this processor runs, best first (only the one chosen, while
// useKernelTarget holds one).
std::vector<int64_t> kernelTargets();
const char* kernelTargetName(int64_t target);
// The target kBest runs now, and its doubles a vector.
int64_t kernelTarget();
int kernelLanes();
// How many times, in this thread, the kernel on the target kBest runs now has
// booked lanes: the steps after which some lane escaped, ran out of steps or
// was due a look. For the tests and the benchmark.
long long kernelBookings();
// From now on kBest runs `target`, one of kernelTargets(); 0 gives it back
// the processor's best. For the tests and the benchmark, which run every
// target the processor has.
void useKernelTarget(int64_t target);

}  // namespace esplora
