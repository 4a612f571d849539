#include "engine/colore.h"

#include <cmath>

namespace esplora {
namespace {

uint32_t channel(double value) {
  const double whole = std::nearbyint(value);
  if (whole >= 255.0) return 255;
  if (whole > 0.0) return static_cast<uint32_t>(whole);
  return 0;  // zero, and NaN, which compares false above
}

}  // namespace

Colore rgb(double rosso, double verde, double blu) {
  return channel(rosso) | (channel(verde) << 8) | (channel(blu) << 16);
}

}  // namespace esplora
