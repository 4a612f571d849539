// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/coloremandelbrot.h"
#include "render/disegnamandelbrot.h"
#include "support/bitmap_bytes.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;

// Runs `body` in a child process and gives its exit status: 0 when every
// check in it held.
int inChild(const std::function<bool()>& body, const std::function<void()>& fault) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    fault();
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class PictureFaults : public ::testing::Test {
 protected:
  PictureFaults() {
    form.var.maxiter = 30;
    Command1_Click(form);  // a first picture, which a failed write must leave whole
    before = readBytes("uffa.bmp");
    window.colour = kBiancoENero;  // the next picture differs
  }
  // A failed write must not stop the render, and the next one must work.
  bool passesStillWork() {
    ::testing::internal::CaptureStderr();
    Command1_Click(form);
    const bool drawn = form.Pic1.retainedImage().at(0, 0) == rgb(162, 162, 162) &&
                       form.Pic2.shownImage() == form.Pic1.retainedImage();
    Command1_Click(form);
    const std::string said = ::testing::internal::GetCapturedStderr();
    const bool toldOnce = std::count(said.begin(), said.end(), '\n') == 2;  // one line a failed write
    return drawn && toldOnce && form.var.maxiter == 180;
  }
  void expectPreviousPictureWholeAndAlone() {
    EXPECT_EQ(readBytes("uffa.bmp"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
        << "no temporary file is left";
  }
  void expectTheNewPictureOnceTheFaultIsGone() {
    Command1_Click(form);
    EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage()));
    EXPECT_NE(readBytes("uffa.bmp"), before);
  }

  testing::ScratchDir dir;
  testing::FakeWindow window;
  Form1State form{window};
  std::vector<unsigned char> before;
};

TEST_F(PictureFaults, AReadOnlyFolder) {
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int status = inChild([&] { return passesStillWork(); },
                             [] {
                               // Permissions do not bind root: become nobody.
                               if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
                             });
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(status, 0);
  expectPreviousPictureWholeAndAlone();
  expectTheNewPictureOnceTheFaultIsGone();
}

TEST_F(PictureFaults, AFullDisk) {
  const int status = inChild([&] { return passesStillWork(); },
                             [] {
                               // A file-size limit stands in for a full disk; the
                               // program ignores the signal it would raise.
                               ::signal(SIGXFSZ, SIG_IGN);
                               const rlimit limit{4096, 4096};
                               ::setrlimit(RLIMIT_FSIZE, &limit);
                             });
  EXPECT_EQ(status, 0);
  expectPreviousPictureWholeAndAlone();
  expectTheNewPictureOnceTheFaultIsGone();
}

TEST_F(PictureFaults, ADirectoryInTheWay) {
  fs::remove("uffa.bmp");
  fs::create_directory("uffa.bmp");
  EXPECT_TRUE(passesStillWork());
  EXPECT_TRUE(fs::is_directory("uffa.bmp"));
  fs::remove("uffa.bmp");
  Command1_Click(form);
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage()));
}

TEST_F(PictureFaults, ASymbolicLinkIsReplacedNotFollowed) {
  fs::remove("uffa.bmp");
  { std::ofstream("elsewhere.bmp") << "not a picture"; }
  fs::create_symlink("elsewhere.bmp", "uffa.bmp");
  Command1_Click(form);
  EXPECT_FALSE(fs::is_symlink("uffa.bmp"));
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage()));
  EXPECT_EQ(readBytes("elsewhere.bmp").size(), 13u);
}

}  // namespace
}  // namespace esplora
