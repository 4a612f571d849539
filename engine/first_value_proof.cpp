#include "engine/first_value_proof.h"

#include <cmath>

namespace esplora {
namespace {

// One rounded step from |z| <= 2 with |cx|, |cy| <= 2 lands within this of
// the exact z^2 + c: its rounding is at most 5u|z|^2 + u(|cx| + |cy|), below
// 24u with u = 2^-53; this is more than twice that.
constexpr double kStepError = 0x1p-47;
// Raises a sum or product of non-negative terms, each rounded to nearest a
// few times, to a bound on its exact value.
constexpr double kUp = 1.0 + 0x1p-48;
// The disk stays inside this radius, so no value in it counts as escaped:
// its squared modulus rounds below 4 and the root below 2.
constexpr double kBounded = 1.99;

double modulus(double x, double y) { return std::sqrt(x * x + y * y); }

// Does the disk of radius r around w hold c, lie within kBounded, and map
// into itself under the rounded step? A value z = w + d with |d| <= r steps
// to within |w^2 + c - w| + 2|w|r + r^2 + kStepError of w.
bool diskHolds(double cx, double cy, double wx, double wy, double r) {
  if (!(modulus(cx - wx, cy - wy) * kUp <= r)) return false;
  const double w = modulus(wx, wy) * kUp;
  if (!((w + r) * kUp <= kBounded)) return false;
  const double gx = ((wx * wx - wy * wy) + cx) - wx;
  const double gy = ((2.0 * wx) * wy + cy) - wy;
  const double g = modulus(gx, gy) * kUp;
  // g carries the rounding of its own computation: a few u of terms below 4.
  return (g + 2.0 * w * r + r * r + kStepError + 0x1p-48) * kUp <= r;
}

}  // namespace

bool mayHoldProvablePoints(const float* cx, int count) {
  for (int k = 0; k < count; k += 8)
    if (cx[k] >= kProvableLeast && cx[k] <= kProvableMost) return true;
  return count > 0 && cx[count - 1] >= kProvableLeast && cx[count - 1] <= kProvableMost;
}

bool firstValueNeverEscapes(float cxf, float cyf) {
  const double cx = cxf, cy = cyf;
  if (!(std::fabs(cx) <= 2.0 && std::fabs(cy) <= 2.0)) return false;
  // The attracting fixed point w = (1 - sqrt(1 - 4c)) / 2, whose multiplier
  // is 2w. Only a guess: the disk check below is the proof.
  const double a = 1.0 - 4.0 * cx, b = -4.0 * cy;
  const double sr = std::sqrt((modulus(a, b) + a) / 2.0);
  if (!(sr > 0)) return false;
  const double wx = (1.0 - sr) / 2.0, wy = -(b / (2.0 * sr)) / 2.0;
  const double room = 1.0 - 2.0 * modulus(wx, wy);  // 1 - |multiplier|
  // A wide disk holds c more often; a narrower one maps into itself more easily.
  return room > 0 && (diskHolds(cx, cy, wx, wy, 0.75 * room) || diskHolds(cx, cy, wx, wy, 0.5 * room));
}

}  // namespace esplora
