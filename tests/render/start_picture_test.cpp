// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/colore.h"
#include "render/bitmap_file.h"
#include "support/bitmap_bytes.h"
#include "render/disegnamandelbrot.h"
#include "render/start_picture.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

TEST(StartPicture, MatchesTheRecordedFixture) {
  // Made once by make_start_picture_fixture; a change here changes what
  // every user sees first.
  const auto expected = testing::readBytes(FIXTURE_DIR "/start_picture.bmp");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(testing::bitmapOf(startPicture()), expected);
}

TEST(StartPicture, KnownPixels) {
  const Raster picture = startPicture();
  ASSERT_EQ(picture.width, 220);
  ASSERT_EQ(picture.height, 220);
  EXPECT_EQ(picture.at(0, 0), rgb(162, 0, 0));   // -2-2i: modulus sqrt(8), index 81
  EXPECT_EQ(picture.at(0, 110), rgb(82, 0, 0));  // -2: modulus 2, index 41
  EXPECT_EQ(picture.at(110, 110), kNero);        // 0
  EXPECT_EQ(picture.at(55, 110), kNero);         // -1
}

TEST(StartPicture, IsWhatAViewPassDrawsAtTwentySteps) {
  testing::ScratchDir dir;
  testing::FakeWindow window;
  Form1State form(window, PanelSizes{220, 220, 373});
  form.var.sinistra = kStartSinistra;
  form.var.alto = kStartAlto;
  form.var.lato = kStartLato;
  form.var.maxiter = -10;  // the pass adds 30
  disegnamandelbrot(form);
  EXPECT_EQ(form.Pic1.retainedImage(), startPicture());
}

}  // namespace
}  // namespace esplora
