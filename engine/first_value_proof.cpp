// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/first_value_proof.h"

#include "engine/lane_kernel.h"

namespace esplora {

// Screens a batch cheaply by its real parts, and hands the proofs themselves to the lane code.
bool mayHoldProvablePoints(const float* cx, int count) {
  for (int k = 0; k < count; k += 8)
    if (cx[k] >= kProvableLeast && cx[k] <= kProvableMost) return true;
  // With count 10 the loop reads 0 and 8, and this reads 9; count 0 reads nothing.
  return count > 0 && cx[count - 1] >= kProvableLeast && cx[count - 1] <= kProvableMost;
}

int provenFirstValues(const float* cx, const float* cy, int count, int* proven) {
  return detail::provenFirstValuesOnLanes(cx, cy, count, proven);
}

}  // namespace esplora
