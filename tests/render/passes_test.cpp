// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/coloremandelbrot.h"
#include "render/bitmap_file.h"
#include "render/disegnamandelbrot.h"
#include "render/espandi.h"
#include "support/bitmap_bytes.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

using ::testing::ElementsAre;
using testing::FakeWindow;
using testing::readBytes;
using testing::ScratchDir;

// Runs the view pass and the enlarged pass on a form with a fake window and checks panels, working
// values, picture file and window log. Command1_Click resets the view and its limit,
// disegnamandelbrot draws the current view with the limit raised by 30, and Cmdespandi_Click draws
// it on Picesp at 255. The colour and aspect set on the window before a view pass choose its look.
// Pic2 shows the picture as it grows, while Pic1 retains it and shows it at the end. Limits carry
// over between commands, so the order of calls within a test matters.
class Passes : public ::testing::Test {
 protected:
  Passes() {
    form.var.sinistra = kStartSinistra;
    form.var.alto = kStartAlto;
    form.var.lato = kStartLato;
    form.var.maxiter = 30;
  }
  // The square from -0.5 - 0.25i to 0 + 0.25i, where no point escapes.
  void insideTheSet() {
    form.var.sinistra = -0.5f;
    form.var.alto = -0.25f;
    form.var.lato = 0.5f;
  }

  ScratchDir dir;
  FakeWindow window;
  // Members are built in the order declared, so the window has to come before the form that is
  // constructed from it.
  Form1State form{window};
};

TEST_F(Passes, EveryViewPassRaisesTheLimitByThirty) {
  disegnamandelbrot(form);
  EXPECT_EQ(form.var.maxiter, 60);
  disegnamandelbrot(form);
  EXPECT_EQ(form.var.maxiter, 90);
  EXPECT_EQ(form.var.misura, 223.0f);
}

TEST_F(Passes, MandelbrotAlwaysDrawsTheWholeSetAtOneEighty) {
  form.var.sinistra = 0.1f;
  form.var.lato = 0.001f;
  // All three values differ from what the command must leave, so a limit that was merely raised
  // would end at 10029 instead of 180.
  form.var.maxiter = 9999;
  Command1_Click(form);
  EXPECT_EQ(form.var.maxiter, 180);
  EXPECT_EQ(form.var.sinistra, -2.0f);
  EXPECT_EQ(form.var.alto, -2.0f);
  EXPECT_EQ(form.var.lato, 4.0f);
  // A copy, so the second click cannot change what it is compared with.
  const Raster first = form.Pic1.retainedImage();
  Command1_Click(form);
  EXPECT_EQ(form.var.maxiter, 180);
  EXPECT_EQ(form.Pic1.retainedImage(), first);
}

TEST_F(Passes, ViewPassFillsEveryInteriorPixelOfBothPanels) {
  Command1_Click(form);
  const Raster& view = form.Pic1.retainedImage();
  // The view panel starts in this colour, so one pixel that the pass skipped would be counted.
  EXPECT_EQ(std::count(view.pixels.begin(), view.pixels.end(), kViewBackground), 0);
  EXPECT_EQ(form.Pic2.shownImage(), view);
  EXPECT_EQ(form.Pic1.shownImage(), view);
  EXPECT_EQ(form.Pic2.retainedImage(), Raster(223, 223, kNero)) << "the live panel keeps nothing";
  EXPECT_TRUE(form.Pic1.retainedDrawing());
  EXPECT_FALSE(form.Pic2.retainedDrawing());
}

TEST_F(Passes, KnownPixelsOfTheWholeSet) {
  window.colour = kGiallo;
  window.aspect = 0;  // 2-D
  Command1_Click(form);
  const Raster& view = form.Pic1.retainedImage();
  // Column 0 of every row escapes on the first step: index 17, 2r = 34.
  EXPECT_EQ(view.at(0, 0), rgb(34, 34, 0));
  // Pixel (112, 112) is about -0.0090 - 0.0090i, deep inside.
  EXPECT_EQ(view.at(112, 112), kNero);
}

TEST_F(Passes, ThePassReadsTheListsItRuns) {
  window.aspect = 1;
  window.colour = kBlu;
  Command1_Click(form);
  EXPECT_EQ(form.var.aspetto, 1);
  // Blue is twice the index, 2 * 81 = 162. In the 2-D look this corner has index 17, so the value
  // also shows that the aspect was read.
  EXPECT_EQ(form.Pic1.retainedImage().at(0, 0), rgb(0, 0, 162));  // sqrt(8): index 81
  window.aspect = -1;
  Command1_Click(form);
  // The missing choice is stored as it is, as -1, and not turned into 1, although the shading is
  // the same.
  EXPECT_EQ(form.var.aspetto, -1);
  EXPECT_EQ(form.Pic1.retainedImage().at(0, 0), rgb(0, 0, 162)) << "no aspect shades like 3-D";
}

TEST_F(Passes, LastEscapedPointSetsTheMarkColourAndChannels) {
  window.colour = kOro;
  Command1_Click(form);
  // The last point computed, (223, 223), is 2 + 2i: it escapes with
  // modulus sqrt(8), index 81, though its pixel lies outside the panel.
  EXPECT_EQ(form.Pic1.drawingColour(), rgb(50, 50, 255));
  // The channels keep their fractions: 2.4 * 81 is about 194.4, not a whole colour value.
  EXPECT_EQ(form.var.rosso, 2.4 * 81);
  EXPECT_EQ(form.var.verde, 162);
  EXPECT_EQ(form.var.blu, 0);
  // Points run from 0 to 223, one more than the panel has pixels each way, so the last one lies on
  // the far edge: -2 + 223 * 4 / 223 = 2.
  EXPECT_EQ(form.var.cx, 2.0f);
  EXPECT_EQ(form.var.cy, 2.0f);
}

TEST_F(Passes, APassWhereNothingEscapesIsBlackAndKeepsTheMarkColour) {
  insideTheSet();
  // Three different marker values, so a channel that is cleared, recomputed or swapped with
  // another is noticed.
  form.var.rosso = 11, form.var.verde = 22, form.var.blu = 33;
  const Colore grey = form.Pic1.drawingColour();
  window.colour = kVerde;
  disegnamandelbrot(form);
  EXPECT_EQ(form.Pic1.retainedImage(), Raster(223, 223, kNero));
  EXPECT_EQ(form.Pic2.shownImage(), Raster(223, 223, kNero));
  EXPECT_EQ(form.Pic1.drawingColour(), grey);
  EXPECT_EQ(form.var.rosso, 11);
  EXPECT_EQ(form.var.verde, 22);
  EXPECT_EQ(form.var.blu, 33);
}

TEST_F(Passes, UninterruptedPointsAreBlackInEverySchemeAndAspect) {
  for (int16_t aspect : {-1, 0, 1}) {
    // The loop counts on the scheme numbers being consecutive from kNessuno to kBiancoENero.
    for (int16_t colour = kNessuno; colour <= kBiancoENero; ++colour) {
      window.aspect = aspect;
      window.colour = colour;
      Command1_Click(form);
      EXPECT_EQ(form.Pic1.retainedImage().at(112, 112), kNero) << aspect << " " << colour;
    }
  }
}

TEST_F(Passes, ViewPassWritesThePictureThenHidesTheNoticeThenRepaints) {
  window.waitNotice = true;
  Command1_Click(form);
  EXPECT_THAT(window.log, ElementsAre("notice hidden", "repaint"));
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage()));
  // The fake window keeps the file's bytes from the moment the notice goes, which ties the write
  // to that step; the log alone does not record the write.
  EXPECT_EQ(window.fileWhenNoticeHidden, readBytes("uffa.bmp")) << "written before the notice goes";

  window.colour = kBiancoENero;
  Command1_Click(form);
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage())) << "rewritten";
  EXPECT_EQ(window.fileWhenNoticeHidden, readBytes("uffa.bmp")) << "rewritten before the notice goes";
}

TEST_F(Passes, SelectionMarksAreNeitherInTheFileNorLeftOnScreen) {
  Command1_Click(form);
  // A view pass leaves Pic1 in retained mode, so without this switch the outline would become part
  // of the picture itself.
  form.Pic1.setRetainedDrawing(false);
  form.Pic1.boxOutline(10, 10, 60, 60);
  // Unless the outline really changed the screen, the comparisons after the next pass would prove
  // nothing.
  ASSERT_NE(form.Pic1.shownImage(), form.Pic1.retainedImage());
  window.colour = kViola;
  disegnamandelbrot(form);
  EXPECT_EQ(form.Pic1.shownImage(), form.Pic1.retainedImage());
  EXPECT_EQ(readBytes("uffa.bmp"), testing::bitmapOf(form.Pic1.retainedImage()));
}

// While the pass runs, the live panel fills column by column, each column
// whole when the screen hears of it, and the view panel's screen keeps the
// previous picture.
class Watcher : public PanelPresenter {
 public:
  // Only references are kept, so the form and the earlier picture must outlive the watcher.
  Watcher(const Form1State& form, const Raster& before) : form_(form), before_(before) {}
  void shownImageChanged() override {
    if (form_.Pic1.shownImage() != before_) viewChangedEarly = true;
    // Each notice stores a full copy, because the live panel goes on changing after the call.
    seen.push_back(form_.Pic2.shownImage());
  }
  std::vector<Raster> seen;
  bool viewChangedEarly = false;

 private:
  const Form1State& form_;
  const Raster& before_;
};

TEST_F(Passes, LivePanelShowsProgressWhileTheViewPanelWaits) {
  window.colour = kVerde;
  // It also matters for the columns not yet drawn: they must still show this picture, so a pass
  // that cleared the panel first would fail.
  Command1_Click(form);  // something other than black on the live panel
  const Raster before = form.Pic1.shownImage();
  Watcher watcher(form, before);
  form.Pic2.setPresenter(&watcher);
  const Raster previous = form.Pic2.shownImage();
  window.colour = kBlu;
  Command1_Click(form);
  // The watcher is local while the form belongs to the fixture and lives longer, so the pointer is
  // taken back before it dangles.
  form.Pic2.setPresenter(nullptr);
  EXPECT_FALSE(watcher.viewChangedEarly);
  // The view did change in the end, so the flag above is not false merely because both pictures
  // were alike.
  EXPECT_NE(form.Pic1.shownImage(), before);

  const Raster& final = form.Pic2.shownImage();
  // One notice for each visible column; the extra column 223 falls outside the panel and gives
  // none.
  ASSERT_EQ(watcher.seen.size(), 223u);
  // Snapshot k has columns 0 to k new and the rest old: at k = 1 only columns 0 and 1 are new, at
  // k = 222 all are.
  for (int k : {0, 1, 111, 222}) {
    const Raster& at = watcher.seen[k];
    for (int x = 0; x < 223; ++x)
      for (int y = 0; y < 223; ++y)
        ASSERT_EQ(at.at(x, y), x <= k ? final.at(x, y) : previous.at(x, y)) << k << ": " << x << ", " << y;
  }
}

TEST_F(Passes, EnlargedPassDrawsAtTwoFiftyFiveInItsOwnPalette) {
  Cmdespandi_Click(form);
  EXPECT_EQ(form.var.maxiter, 255);
  EXPECT_EQ(form.var.misura, 373.0f);
  const Raster& big = form.Picesp.shownImage();
  EXPECT_EQ(big.at(0, 0), rgb(82, 2, 1));  // one step
  EXPECT_EQ(big.at(186, 186),
            kNero);  // c = 0 (373 / 2 rounds down to the centre)
  EXPECT_EQ(form.Picesp.retainedImage(), Raster(373, 373, kNero)) << "only the screen holds it";
  // The repaint comes between showing and hiding the notice, so that it can be seen during the
  // work; a view pass hides its notice first and repaints after.
  EXPECT_THAT(window.log, ElementsAre("notice shown", "repaint", "notice hidden"));
  EXPECT_FALSE(window.waitNotice);
}

TEST_F(Passes, EnlargedPassTwiceDrawsTheSamePictureWhateverTheLists) {
  Cmdespandi_Click(form);
  const Raster first = form.Picesp.shownImage();
  window.colour = kOro;
  window.aspect = 0;
  Cmdespandi_Click(form);
  // The limit is set to 255 rather than raised, so repeating the command neither deepens nor
  // changes the picture.
  EXPECT_EQ(form.var.maxiter, 255);
  EXPECT_EQ(form.Picesp.shownImage(), first);
}

TEST_F(Passes, EnlargedPassLeavesTheViewTheLivePanelAndTheFileAlone) {
  // A finished view comes first, so that there is a file, a picture and a mark colour for the
  // enlarged pass to disturb.
  window.colour = kGiallo;
  Command1_Click(form);
  const auto file = readBytes("uffa.bmp");
  const Raster view = form.Pic1.retainedImage();
  const Raster live = form.Pic2.shownImage();
  const Colore mark = form.Pic1.drawingColour();
  Cmdespandi_Click(form);
  EXPECT_EQ(readBytes("uffa.bmp"), file);
  EXPECT_EQ(form.Pic1.retainedImage(), view);
  EXPECT_EQ(form.Pic1.shownImage(), view);
  EXPECT_EQ(form.Pic2.shownImage(), live);
  EXPECT_EQ(form.Pic1.drawingColour(), mark);
}

TEST_F(Passes, LimitsFollowTheCommands) {
  Cmdespandi_Click(form);
  disegnamandelbrot(form);  // as a zoom would
  // 255 + 30: the zoom continues from the limit the enlarged pass left, while the next command
  // starts again at 180 whatever came before.
  EXPECT_EQ(form.var.maxiter, 285);
  Command1_Click(form);
  EXPECT_EQ(form.var.maxiter, 180);
  disegnamandelbrot(form);
  EXPECT_EQ(form.var.maxiter, 210);
}

TEST_F(Passes, EnlargedPassOfAViewInsideTheSetIsBlack) {
  insideTheSet();
  Cmdespandi_Click(form);
  EXPECT_EQ(form.Picesp.shownImage(), Raster(373, 373, kNero));
}

}  // namespace
}  // namespace esplora
