// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/first_value_proof.h"

#include <cmath>

#include "engine/first_value_checks.h"

namespace esplora {
namespace {

struct ScalarMath {
  static double root(double x) { return std::sqrt(x); }
  static double magnitude(double x) { return std::fabs(x); }
};

}  // namespace

bool mayHoldProvablePoints(const float* cx, int count) {
  for (int k = 0; k < count; k += 8)
    if (cx[k] >= kProvableLeast && cx[k] <= kProvableMost) return true;
  return count > 0 && cx[count - 1] >= kProvableLeast && cx[count - 1] <= kProvableMost;
}

bool firstValueNeverEscapes(float cx, float cy) {
  return first_value::neverEscapes(static_cast<double>(cx), static_cast<double>(cy), ScalarMath{});
}

int provenFirstValues(const float* cx, const float* cy, int count, int* proven) {
  int n = 0;
  for (int k = 0; k < count; ++k) {
    proven[n] = k;
    n += maybeProvable(cx[k], cy[k]) && firstValueNeverEscapes(cx[k], cy[k]);
  }
  return n;
}

}  // namespace esplora
