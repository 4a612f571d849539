#pragma once

#include <vector>

#include "render/bitmap_file.h"

namespace esplora::testing {

inline std::vector<unsigned char> bitmapOf(const Raster& image) {
  std::vector<unsigned char> bytes;
  encodeBitmap(image, bytes);
  return bytes;
}

}  // namespace esplora::testing
