// SPDX-License-Identifier: GPL-3.0-or-later
// Records the start picture as a bitmap, for the fixture that pins it.
#include <cstdio>

#include "render/bitmap_file.h"
#include "render/start_picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
    return 2;
  }
  std::vector<unsigned char> bytes;
  return esplora::writeBitmap(argv[1], esplora::startPicture(), bytes) ? 0 : 1;
}
