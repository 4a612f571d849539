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
constexpr double kDown = 1.0 - 0x1p-48;  // and lowers one to a bound below it
// The disk stays inside this radius, so no value in it counts as escaped:
// its squared modulus rounds below 4 and the root below 2.
constexpr double kBounded = 1.99;

double modulus(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace

bool mayHoldProvablePoints(const float* cx, int count) {
  for (int k = 0; k < count; k += 8)
    if (cx[k] >= kProvableLeast && cx[k] <= kProvableMost) return true;
  return count > 0 && cx[count - 1] >= kProvableLeast && cx[count - 1] <= kProvableMost;
}

// Written without early returns, so that a batch's proofs overlap in the
// processor instead of waiting on each other's square roots: a comparison
// with a NaN (c outside the cardioid, w at infinity) is false, like the
// checks it stands for.
bool firstValueNeverEscapes(float cxf, float cyf) {
  const double cx = cxf, cy = cyf;
  // The attracting fixed point w = (1 - sqrt(1 - 4c)) / 2, whose multiplier
  // is 2w. Only a guess: the checks below are the proof.
  const double a = 1.0 - 4.0 * cx, b = -4.0 * cy;
  const double sr = std::sqrt((modulus(a, b) + a) / 2.0);
  const double wx = (1.0 - sr) / 2.0, wy = -(b / (2.0 * sr)) / 2.0;
  const double w = modulus(wx, wy) * kUp;
  // The disk of radius r around w, r = 3/4 (1 - |multiplier|): it holds c,
  // lies within kBounded, and the rounded step maps it into itself, since
  // z = w + d with |d| <= r steps to within |w^2 + c - w| + 2|w|r + r^2 +
  // kStepError of w. g carries the rounding of its own computation too, a
  // few u of terms below 4. Squares and |x| + |y| >= |z| stand in for
  // square roots where they can.
  const double r = 0.75 * (1.0 - 2.0 * modulus(wx, wy));
  const double gx = ((wx * wx - wy * wy) + cx) - wx;
  const double gy = ((2.0 * wx) * wy + cy) - wy;
  const double g = (std::fabs(gx) + std::fabs(gy)) * kUp;
  const double dx = cx - wx, dy = cy - wy;
  const bool inRange = std::fabs(cx) <= 2.0 && std::fabs(cy) <= 2.0;
  const bool holdsC = (r > 0) & ((dx * dx + dy * dy) * kUp <= (r * r) * kDown);
  const bool bounded = (w + r) * kUp <= kBounded;
  const bool mapsIntoItself = (g + 2.0 * w * r + r * r + kStepError + 0x1p-48) * kUp <= r;
  return inRange & holdsC & bounded & mapsIntoItself;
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
