// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace esplora {

// Ways of iterating many points at once. Every path gives, point for point,
// the conta and modulo that calcolapunto gives.
enum class KernelPath {
  kScalar,    // calcolapunto itself, one point after another
  kPortable,  // independent points interleaved in plain C++
  kAvx2,      // four points a vector, several vectors in flight
};

// What a caller needs of the points that never escape.
enum class InsideModulus {
  kExact,     // conta and modulo exactly as calcolapunto leaves them
  kBelowTwo,  // conta is maxiter and modulo some value below 2: enough to tell they stayed
};

bool kernelPathAvailable(KernelPath path);

// The fastest path this processor runs.
KernelPath fastestKernelPath();

// Iterates the points (cx[k], cy[k]) for k < count with the limit maxiter
// (at least 1), leaving each point's step count and stored modulus, those of
// points that never escape as `inside` asks. With kBelowTwo, the fast paths
// may skip points of the main cardioid proven to stay from their first value
// on (at limits where that pays); no point that escapes within maxiter is
// ever among them.
void iteratePoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                   int32_t* conta, float* modulo);

// The same, where many points are expected never to escape (the caller
// knows from its previous batch): the AVX2 path then also looks at orbits
// as they run, and stops those that repeat bit for bit or are held by a
// proven cycle of disks. The looks cost views that mostly escape, hence the
// choice. Returns how many points the looks stopped.
int iteratePointsLookingForCycles(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter,
                                  InsideModulus inside, int32_t* conta, float* modulo);

namespace detail {
void iteratePointsPortable(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                           int32_t* conta, float* modulo);
int iteratePointsAvx2(const float* cx, const float* cy, int count, int32_t maxiter, double threshold,
                      InsideModulus inside, bool lookForCycles, int32_t* conta, float* modulo);
}  // namespace detail

}  // namespace esplora
