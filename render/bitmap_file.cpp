// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bitmap_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace esplora {
namespace {

// Encodes a raster as the bytes of a bitmap file and puts them on disk in place of the previous
// picture. writeBitmap fills the caller's vector through encodeBitmap, writes it to a fresh
// temporary file, and renames that over the target only once the write and the close have both
// succeeded. System calls report through errno, which fail turns into the message, so it has to
// survive any cleanup in between.
constexpr uint32_t kHeaderBytes = 54;

void put16(std::vector<unsigned char>& out, size_t at, uint16_t value) {
  out[at] = value & 0xFF;
  out[at + 1] = value >> 8;
}

void put32(std::vector<unsigned char>& out, size_t at, uint32_t value) {
  // Lowest byte first, whatever the machine's own order: 54 is stored as 36 00 00 00 in hex.
  for (int k = 0; k < 4; ++k) out[at + k] = (value >> (8 * k)) & 0xFF;
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so the message would otherwise name a stale error.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

mode_t creationMode() {
  // The mask can be read only by setting it, hence the second call that puts it back. A mask of
  // 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool fail(const std::string& path, const char* what) {
  std::fprintf(stderr, "esplora-mandelbrot: %s non salvato (%s): %s\n", path.c_str(), what,
               std::strerror(errno));
  return false;
}

}  // namespace

void encodeBitmap(const Raster& image, std::vector<unsigned char>& out) {
  // Rounds up to a multiple of four: 223 pixels take 669 bytes, padded to 672.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(image.height);
  out.assign(kHeaderBytes + dataBytes, 0);

  out[0] = 'B';
  out[1] = 'M';
  put32(out, 2, kHeaderBytes + dataBytes);
  put32(out, 10, kHeaderBytes);
  put32(out, 14, 40);  // BITMAPINFOHEADER
  put32(out, 18, static_cast<uint32_t>(image.width));
  put32(out, 22, static_cast<uint32_t>(image.height));
  put16(out, 26, 1);   // planes
  put16(out, 28, 24);  // bits per pixel
  put32(out, 34, dataBytes);
  // compression, resolution and colour counts stay 0

  // Plain pointers: stores through unsigned char may alias anything, so
  // reading through the raster would be redone at every byte.
  const Colore* pixels = image.pixels.data();
  unsigned char* data = out.data() + kHeaderBytes;
  const int width = image.width;
  for (int y = 0; y < image.height; ++y) {
    const Colore* source = pixels + static_cast<size_t>(y) * width;
    unsigned char* row = data + static_cast<size_t>(image.height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x, row += 3) {
      const Colore c = source[x];
      row[0] = blue(c);
      row[1] = green(c);
      row[2] = red(c);
    }
  }
}

bool writeBitmap(const std::string& path, const Raster& image, std::vector<unsigned char>& bytes) {
  encodeBitmap(image, bytes);
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fail(path, "creazione");
  const auto abandon = [&](const char* what) {
    // unlink may change errno before fail reads it.
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    return fail(path, what);
  };
  // mkstemp creates the file for its owner alone, so it is given the permissions an ordinary new
  // file would get.
  const bool written = ::fchmod(fd, creationMode()) == 0 && writeAll(fd, bytes);
  const int saved = errno;
  // close stands first so that it runs even after a failed write, whose own error is then the one
  // reported.
  if (::close(fd) != 0 || !written) {
    if (!written) errno = saved;
    return abandon("scrittura");
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon("sostituzione");
  return true;
}

}  // namespace esplora
