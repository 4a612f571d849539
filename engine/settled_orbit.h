// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace esplora {

// Looks at running points, the lanes of a kernel group, for orbits that
// provably never escape, so that they can stop early. Proofs may fail;
// none is ever given for an orbit that escapes. The reasoning is in
// docs/algorithms.md.
constexpr int kMaxProbeLanes = 4;  // the points of the widest group
constexpr int kProbeSteps = 32;    // how far ahead a look follows each orbit: cycles up to this long are found

// For each lane b < width (at most kMaxProbeLanes) set in `lanes`: c = (cx[b], cy[b]) and z = (zx[b], zy[b]),
// a value of its orbit that did not escape, with stepsLeft (at least 1)
// steps to go to the limit. Returns the lanes proven never to escape, with
// the sum of squares at the limit in lastSum[b]: exact for an orbit that
// comes back to z bit for bit; for one held by a proven cycle of disks, 0,
// and only if anyModulusBelowTwo.
int provenLanes(const double* cx, const double* cy, const double* zx, const double* zy, int width, int lanes,
                int32_t stepsLeft, bool anyModulusBelowTwo, double threshold, double* lastSum);

namespace detail {
// The proof behind a cycle of disks: the disk of radius r around m holds z,
// and `period` rounded steps carry it into itself, every disk on the way
// inside the bound of the proofs.
bool cycleOfDisksHolds(double cx, double cy, double mx, double my, double r, int period, double zx, double zy);
}  // namespace detail

}  // namespace esplora
