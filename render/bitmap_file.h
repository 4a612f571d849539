// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "render/raster.h"

namespace esplora {

// Puts into `out` the bytes of a 24-bit uncompressed Windows bitmap of the
// image: file and info headers (54 bytes), no colour table, rows bottom-up,
// each padded to a multiple of four bytes, resolution 0.
void encodeBitmap(const Raster& image, std::vector<unsigned char>& out);

// Writes the bitmap to `path` through a temporary file in the same folder
// renamed over it, so `path` ends up either wholly replaced or untouched, and
// a symbolic link of that name is replaced rather than followed. On failure,
// says so in one line on standard error and returns false. `scratch` holds
// the encoded bytes, so a caller that keeps it allocates only once.
bool writeBitmap(const std::string& path, const Raster& image, std::vector<unsigned char>& scratch);

}  // namespace esplora
