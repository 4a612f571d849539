// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "render/raster.h"
#include "support/plain_view_pass.h"

namespace esplora::testing {

// The bytes uffa.bmp must hold for `image`, encoded by the test's own
// bitmap writer rather than the program's.
inline std::vector<unsigned char> bitmapOf(const Raster& image) {
  return plain::bitmap(image.pixels, image.width, image.height);
}

}  // namespace esplora::testing
