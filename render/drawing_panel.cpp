// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_panel.h"

#include <algorithm>

namespace esplora {
namespace {

// The whole pixels from a to b (any order) that fall in 0..limit-1.
bool pixelSpan(float a, float b, int limit, int& first, int& last) {
  float lo = roundHalfEven(std::min(a, b));
  float hi = roundHalfEven(std::max(a, b));
  // Phrased as a negation so that a NaN in lo or hi is turned away too.
  if (!(lo <= hi)) return false;
  // Clipped while still floating point, so the conversions to int below stay in range: -5 to 300
  // with a limit of 223 becomes 0 to 222.
  lo = std::max(lo, 0.0f);
  hi = std::min(hi, static_cast<float>(limit - 1));
  // The span lay wholly to one side: -9 to -3 leaves lo at 0 and hi at -3.
  if (lo > hi) return false;
  first = static_cast<int>(lo);
  last = static_cast<int>(hi);
  return true;
}

}  // namespace

DrawingPanel::DrawingPanel(int size, Colore background)
    : retained_(size, size, background), shown_(size, size, background) {}

void DrawingPanel::horizontalLine(Raster& image, float y, float xa, float xb) {
  int row, first, last;
  if (!pixelIndex(y, image.height, row) || !pixelSpan(xa, xb, image.width, first, last)) return;
  // std::fill stops short of its end pointer, so one is added to include the last pixel.
  std::fill(&image.at(first, row), &image.at(last, row) + 1, drawingColour_);
}

void DrawingPanel::verticalLine(Raster& image, float x, float ya, float yb) {
  int column, first, last;
  if (!pixelIndex(x, image.width, column) || !pixelSpan(ya, yb, image.height, first, last)) return;
  for (int row = first; row <= last; ++row) image.at(column, row) = drawingColour_;
}

void DrawingPanel::boxOutline(float x1, float y1, float x2, float y2) {
  Raster& image = target();
  horizontalLine(image, y1, x1, x2);
  horizontalLine(image, y2, x1, x2);
  verticalLine(image, x1, y1, y2);
  verticalLine(image, x2, y1, y2);
  // Called once after all four sides, so the presenter is not told of a half-drawn box.
  changed();
}

void DrawingPanel::refresh() {
  shown_ = retained_;
  retainedUnshown_ = false;
  if (presenter_) presenter_->shownImageChanged();
}

void DrawingPanel::overlay(const Raster& picture) {
  const int w = std::min(picture.width, retained_.width);
  const int h = std::min(picture.height, retained_.height);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) retained_.at(x, y) = picture.at(x, y);
  refresh();
}

void DrawingPanel::showRetainedChanges() {
  // Without this check, a panel drawn on with retained drawing off would lose that drawing, since
  // refresh overwrites the shown image with the retained one.
  if (retainedUnshown_) refresh();
}

}  // namespace esplora
