// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <map>
#include <utility>

namespace esplora::testing {

// The colour found most often in `area` of `image`, with its share of the
// area's pixels.
inline std::pair<QColor, double> mostCommonColour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  std::pair<QRgb, int> best{0, 0};
  for (const auto& entry : counts)
    if (entry.second > best.second) best = entry;
  return {QColor::fromRgb(best.first), static_cast<double>(best.second) / (area.width() * area.height())};
}

// The smallest rectangle holding every pixel of `image` that differs from
// `background`; empty when there is none.
inline QRect inkBox(const QImage& image, QColor background) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (QColor::fromRgb(image.pixel(x, y)) != background) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace esplora::testing
