// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/settled_orbit.h"

#include <cmath>

#include "engine/proof_bounds.h"

namespace esplora {

using proof::kBounded;
using proof::kStepError;
using proof::kUp;

namespace {

// Farther than this (squared) from where it was a cycle before, an orbit has
// not settled enough to try a proof.
constexpr double kSettled = 0x1p-14;

struct Complex {
  double x, y;
};

Complex step(Complex z, double cx, double cy) { return {(z.x * z.x - z.y * z.y) + cx, (2.0 * z.x) * z.y + cy}; }

double modulus(Complex z) { return std::sqrt(z.x * z.x + z.y * z.y); }

double distance(Complex a, Complex b) { return modulus({a.x - b.x, a.y - b.y}); }

// Newton's method on F^period(m) - m, from m close to the cycle: a centre
// much closer to it than m, which lets a small disk hold m.
Complex refineCycle(double cx, double cy, Complex m, int period) {
  for (int round = 0; round < 2; ++round) {
    Complex f = m, d = {1, 0};
    for (int k = 0; k < period; ++k) {
      d = {2.0 * (f.x * d.x - f.y * d.y), 2.0 * (f.x * d.y + f.y * d.x)};
      f = step(f, cx, cy);
    }
    const Complex g = {f.x - m.x, f.y - m.y}, h = {d.x - 1.0, d.y};
    const double hh = h.x * h.x + h.y * h.y;
    if (!(hh > 0)) break;
    m = {m.x - (g.x * h.x + g.y * h.y) / hh, m.y - (g.y * h.x - g.x * h.y) / hh};
  }
  return m;
}

}  // namespace

namespace detail {
// Does the disk of radius r around centre hold z, and does the rounded
// step, taken `period` times, map it into itself, every disk on the way
// inside kBounded? A disk (m, r) maps into the disk around the computed step
// of m of radius 2|m|r + r^2 + 2 kStepError, since |F(z) - F(m)| <=
// |F(z) - (z^2 + c)| + |z^2 - m^2| + |(m^2 + c) - F(m)|.
bool cycleOfDisksHolds(double cx, double cy, double mx, double my, double r, int period, double zx, double zy) {
  const Complex centre = {mx, my}, z = {zx, zy};
  if (!(distance(z, centre) * kUp <= r)) return false;
  Complex m = centre;
  double radius = r;
  for (int k = 0; k < period; ++k) {
    const double a = modulus(m) * kUp;
    if (!((a + radius) * kUp <= kBounded)) return false;
    radius = (2.0 * a * radius + radius * radius + 2.0 * kStepError) * kUp;
    m = step(m, cx, cy);
  }
  return (distance(m, centre) + radius) * kUp <= r;
}

}  // namespace detail

namespace {

bool provenByDisks(double cx, double cy, Complex z, int period) {
  if (!(std::fabs(cx) <= 2.0 && std::fabs(cy) <= 2.0)) return false;
  const Complex centre = refineCycle(cx, cy, z, period);
  // A disk just wide enough to hold z, or wider ones where the rounding of
  // the steps needs room.
  const double e = distance(z, centre);
  double r = e * 1.125 > 0x1p-40 ? e * 1.125 : 0x1p-40;
  for (int attempt = 0; attempt < 3; ++attempt, r *= 4.0)
    if (detail::cycleOfDisksHolds(cx, cy, centre.x, centre.y, r, period, z.x, z.y)) return true;
  return false;
}

}  // namespace

int provenLanes(const double* cx, const double* cy, const double* zx, const double* zy, int width, int lanes,
                int32_t stepsLeft, bool anyModulusBelowTwo, double threshold, double* lastSum) {
  // Every lane's orbit ahead, on copies, the lanes side by side so that
  // their steps overlap. A lane is followed until it escapes, or until twice
  // the lag of its first close return, so that the closest return (the
  // period of the cycle it settles on) is among the lags seen: a few steps
  // for the short cycles of the bulbs, kProbeSteps for orbits that never
  // come back close.
  double x[kProbeSteps + 1][kMaxProbeLanes], y[kProbeSteps + 1][kMaxProbeLanes];
  int period[kMaxProbeLanes], until[kMaxProbeLanes];
  double closest[kMaxProbeLanes];
  for (int b = 0; b < width; ++b) {
    x[0][b] = zx[b];
    y[0][b] = zy[b];
    period[b] = 0;
    until[b] = kProbeSteps;
    closest[b] = kSettled;
  }
  int open = lanes;
  for (int k = 1; k <= kProbeSteps && open; ++k) {
    for (int b = 0; b < width; ++b) {
      const double px = x[k - 1][b], py = y[k - 1][b];
      x[k][b] = (px * px - py * py) + cx[b];
      y[k][b] = (2.0 * px) * py + cy[b];
    }
    for (int b = 0; b < width; ++b) {
      if (!(open >> b & 1)) continue;
      if (x[k][b] * x[k][b] + y[k][b] * y[k][b] >= threshold) {
        open &= ~(1 << b), period[b] = 0;  // it escapes: no proof
        continue;
      }
      const double dx = x[k][b] - x[0][b], dy = y[k][b] - y[0][b];
      if (dx * dx + dy * dy < closest[b]) {
        if (!period[b] && 2 * k < until[b]) until[b] = 2 * k;
        closest[b] = dx * dx + dy * dy, period[b] = k;
      }
      if (k >= until[b] || closest[b] == 0) open &= ~(1 << b);
    }
  }

  int proven = 0;
  for (int b = 0; b < width; ++b) {
    const int p = period[b];
    if (!(lanes >> b & 1) || !p) continue;
    if (x[p][b] == x[0][b] && y[p][b] == y[0][b]) {
      // Back at z bit for bit, with no escape on the way: the orbit repeats
      // those p values for ever, since a step depends only on z and c. ==
      // takes -0 for +0, which is safe: a zero's sign reaches only a zero
      // imaginary part through 2xy, never a square or a sum that decides.
      const int k = static_cast<int>(stepsLeft % p);
      lastSum[b] = x[k][b] * x[k][b] + y[k][b] * y[k][b];
      proven |= 1 << b;
    } else if (anyModulusBelowTwo && provenByDisks(cx[b], cy[b], {x[0][b], y[0][b]}, p)) {
      lastSum[b] = 0;
      proven |= 1 << b;
    }
  }
  return proven;
}

}  // namespace esplora
