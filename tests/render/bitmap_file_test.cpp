// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/bitmap_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/bitmap_bytes.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::ScratchDir;

// Checks the bitmap encoder byte by byte, then the writer that puts its bytes on disk. The encoder
// tests read header fields and pixels straight from memory. The writer tests share a fixture with
// a scratch folder and two pictures, and look at what a write leaves behind: the file's bytes and
// mode, the process's umask and descriptors, and other entries in the folder. Failures are
// provoked by a directory holding the file's name, or by a file-size limit set in a forked child
// so that the parent keeps its own.
uint32_t le32(const std::vector<unsigned char>& b, size_t at) {
  // The bytes promote to int, so the top one is made unsigned first: shifted by 24, a value of 128
  // or more would not fit a signed int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<unsigned char>& b, size_t at) { return b[at] | b[at + 1] << 8; }

std::vector<unsigned char> encoded(const Raster& image) {
  std::vector<unsigned char> bytes;
  encodeBitmap(image, bytes);
  return bytes;
}

TEST(BitmapEncoding, HeaderOfTheViewPanelPicture) {
  const auto b = encoded(Raster(223, 223, 0));
  // 54 is the 14-byte file header plus the 40-byte info header. A row of 223 pixels takes 669
  // bytes, padded to 672, the next multiple of 4.
  ASSERT_EQ(b.size(), 54u + 672u * 223u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), b.size());
  EXPECT_EQ(le32(b, 6), 0u);    // reserved
  EXPECT_EQ(le32(b, 10), 54u);  // pixel data offset
  EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
  EXPECT_EQ(le32(b, 18), 223u);
  EXPECT_EQ(le32(b, 22), 223u);  // positive: bottom-up
  EXPECT_EQ(le16(b, 26), 1);
  EXPECT_EQ(le16(b, 28), 24);
  EXPECT_EQ(le32(b, 30), 0u);  // no compression
  EXPECT_EQ(le32(b, 34), 672u * 223u);
  EXPECT_EQ(le32(b, 38), 0u);  // resolution
  EXPECT_EQ(le32(b, 42), 0u);
  EXPECT_EQ(le32(b, 46), 0u);  // colours used
  EXPECT_EQ(le32(b, 50), 0u);
}

TEST(BitmapEncoding, RowsBottomUpInBlueGreenRedPaddedToFourBytes) {
  Raster image(3, 2, 0);
  image.at(0, 0) = rgb(1, 2, 3);
  image.at(1, 0) = rgb(4, 5, 6);
  image.at(2, 0) = rgb(7, 8, 9);
  image.at(0, 1) = rgb(10, 11, 12);
  image.at(1, 1) = rgb(13, 14, 15);
  image.at(2, 1) = rgb(16, 17, 18);
  const auto b = encoded(image);
  // Three pixels make 9 bytes a row, so 3 bytes of padding follow, and those must be zero too.
  const std::vector<unsigned char> pixels(b.begin() + 54, b.end());
  const std::vector<unsigned char> expected = {
      12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,  // bottom row first
      3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0,
  };
  EXPECT_EQ(pixels, expected);
}

class PictureFile : public ::testing::Test {
 protected:
  ScratchDir dir;
  // Both pictures have the same size, so their files differ in pixels alone and a stale or mixed
  // file shows up only by comparing bytes.
  const Raster first{5, 5, rgb(200, 0, 0)};
  const Raster second{5, 5, rgb(0, 0, 200)};
  std::vector<unsigned char> scratch;

  // Counts the entries of the current folder, directories and links included, so a leftover
  // temporary raises the count above 1.
  static size_t filesHere() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
  }
};

TEST_F(PictureFile, CreatesThenOverwritesWhole) {
  ASSERT_TRUE(writeBitmap("uffa.bmp", first, scratch));
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(first));
  ASSERT_TRUE(writeBitmap("uffa.bmp", second, scratch));
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(second));
  EXPECT_EQ(filesHere(), 1u) << "no temporary file is left behind";
}

TEST_F(PictureFile, HonoursTheUmaskLikeAnOrdinaryFile) {
  // Each expected mode is 0666 with the mask's bits cleared: 0666 without 022 is 0644, and without
  // 077 it is 0600.
  const std::pair<mode_t, fs::perms> cases[] = {
      {022, fs::perms(0644)}, {0, fs::perms(0666)}, {002, fs::perms(0664)}, {077, fs::perms(0600)}};
  for (const auto& [mask, expected] : cases) {
    const mode_t old = ::umask(mask);
    // The result is kept and checked only once the old mask is back, because a failing ASSERT
    // returns at once and would leave the changed mask to later tests.
    const bool written = writeBitmap("uffa.bmp", first, scratch);
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status("uffa.bmp").permissions() & fs::perms::all, expected) << "umask " << std::oct << mask;
  }
}

// Reading the umask means setting it; a writer that did so and forgot to put
// it back, or put back another, would give the next picture, and every later
// file of the process, the wrong mode. Masks other than the usual 022 too,
// which a writer putting back a fixed 022 would change.
TEST_F(PictureFile, LeavesTheUmaskAsItFoundIt) {
  const std::pair<mode_t, unsigned> cases[] = {{022, 0644u}, {077, 0600u}, {002, 0664u}, {0, 0666u}};
  for (const auto& [mask, expected] : cases) {
    const mode_t old = ::umask(mask);
    unsigned modes[2];
    // Two pictures are written under each mask, since a mask spoiled by the first write shows in
    // the mode of the second. A failed write is recorded as 0, which matches none of the expected
    // modes.
    for (unsigned& mode : modes)
      mode = writeBitmap("uffa.bmp", first, scratch)
                 ? static_cast<unsigned>(fs::status("uffa.bmp").permissions() & fs::perms::all)
                 : 0;
    // umask returns the mask it replaces, so this one call both restores the old mask and tells
    // what the writer left in force.
    const mode_t after = ::umask(old);
    EXPECT_EQ(modes[0], expected) << "umask " << std::oct << mask << ", first picture: " << modes[0];
    EXPECT_EQ(modes[1], expected) << "umask " << std::oct << mask << ", second picture: " << modes[1];
    EXPECT_EQ(after, mask) << "umask " << std::oct << mask << " left at " << after;
  }
}

// The descriptors of this process, as the kernel lists them.
size_t openDescriptors() {
  // Listing the folder takes a descriptor itself, which is counted too. It adds the same to each
  // count, so only differences between two calls mean anything.
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(PictureFile, LeavesNoDescriptorOpenWhetherItWorksOrNot) {
  const size_t before = openDescriptors();
  // Twenty rounds make even one leaked descriptor a write stand out, and alternating the pictures
  // makes each write replace different contents.
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(writeBitmap("uffa.bmp", k % 2 ? first : second, scratch));
  EXPECT_EQ(openDescriptors(), before) << "after written pictures";

  fs::remove("uffa.bmp");
  fs::create_directory("uffa.bmp");  // the temporary is written, the rename fails
  ::testing::internal::CaptureStderr();
  // The capture of stderr may hold descriptors of its own, so a new baseline is taken once it has
  // begun and compared before it ends.
  const size_t capturing = openDescriptors();
  for (int k = 0; k < 20; ++k) EXPECT_FALSE(writeBitmap("uffa.bmp", first, scratch));
  EXPECT_EQ(openDescriptors(), capturing) << "after failed replacements";
  ::testing::internal::GetCapturedStderr();
  fs::remove("uffa.bmp");

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // A 5 by 5 picture takes 54 + 5 * 16 = 134 bytes, so it cannot fit in 64. With SIGXFSZ
    // ignored, the write returns an error instead of the signal ending the child.
    const rlimit limit{64, 64};  // the write itself fails
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ASSERT_NE(std::freopen("/dev/null", "w", stderr), nullptr);  // nothing to say
    // Counted after stderr has been reopened, so that change is not taken for a leak.
    const size_t start = openDescriptors();
    bool allFailed = true;
    // writeBitmap stands on the left of the && so that it runs in all twenty rounds, even after
    // one has wrongly succeeded.
    for (int k = 0; k < 20; ++k) allFailed = !writeBitmap("uffa.bmp", first, scratch) && allFailed;
    ::_exit(allFailed && openDescriptors() == start ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit status means something only if the child ended by itself; one killed by a signal is
  // caught here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "after failed writes";
}

TEST_F(PictureFile, ReplacesASymbolicLinkInsteadOfFollowingIt) {
  { std::ofstream("target") << "keep"; }
  fs::create_symlink("target", "uffa.bmp");
  ASSERT_TRUE(writeBitmap("uffa.bmp", first, scratch));
  EXPECT_FALSE(fs::is_symlink("uffa.bmp"));
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(first));
  // The four bytes are intact, so the picture was not written through the link.
  EXPECT_EQ(readBytes("target"), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
}

TEST_F(PictureFile, ADirectoryInTheWayFailsAndIsLeftAlone) {
  fs::create_directory("uffa.bmp");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(writeBitmap("uffa.bmp", first, scratch));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory("uffa.bmp"));
  // The one entry is the directory itself, so the temporary is gone although the rename failed.
  EXPECT_EQ(filesHere(), 1u);
  // The failure is told in exactly one line, and that line must name the file.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("uffa.bmp"), std::string::npos) << said;
}

TEST_F(PictureFile, AFailedWriteLeavesThePreviousPictureWhole) {
  ASSERT_TRUE(writeBitmap("uffa.bmp", first, scratch));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file-size limit stands in for a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(writeBitmap("uffa.bmp", second, scratch) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the write must report its failure";
  // The parent reads the file after the child has ended: all 134 bytes of the first picture must
  // be there, not the beginning of the second.
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(first));
  EXPECT_EQ(filesHere(), 1u);
}

}  // namespace
}  // namespace esplora
