// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "zoom/selezione.h"

namespace esplora {
namespace {

// Checks how presses, moves and releases on a 223-pixel panel fill a Selezione and mark the panel.
// The outline tests compare the whole shown image with one built separately, so a leftover band or
// press mark fails them too. Marks belong to the screen alone: the retained image has to stay the
// plain picture.
constexpr Colore kPicture = 0x00224466;
constexpr Colore kMark = 0x005A5A5A;

class Selection : public ::testing::Test {
 protected:
  Selection() {
    // Retained drawing must be on while the picture is filled, so that the points land in the
    // retained image the tests compare against.
    Pic1.setRetainedDrawing(true);
    for (int y = 0; y < 223; ++y)
      for (int x = 0; x < 223; ++x) Pic1.setPoint(x, y, kPicture);
    Pic1.refresh();
    Pic1.setDrawingColour(kMark);
  }
  // The last render with one outline drawn over it.
  static Raster withBox(float x1, float y1, float x2, float y2) {
    DrawingPanel expected(223, kPicture);
    expected.setDrawingColour(kMark);
    expected.boxOutline(x1, y1, x2, y2);
    return expected.shownImage();
  }
  // Runs a whole gesture with one move at the halfway point. That move reports the left button as
  // held, or none for the other buttons, so only a left drag leaves a band for the release to
  // replace.
  void drag(int16_t button, float px, float py, float rx, float ry) {
    pic1_MouseDown(Pic1, sel, button, 0, px, py);
    dragRubberBand(Pic1, sel, button == 1 ? 1 : 0, (px + rx) / 2, (py + ry) / 2);
    pic1_MouseUp(Pic1, sel, button, 0, rx, ry);
  }

  DrawingPanel Pic1{223, 0};
  Selezione sel;
};

TEST_F(Selection, PressRecordsAndMarksThePointOnScreenOnly) {
  pic1_MouseDown(Pic1, sel, 2, 0, 30, 40);
  EXPECT_FALSE(Pic1.retainedDrawing());
  EXPECT_EQ(sel.x1, 30);
  EXPECT_EQ(sel.y1, 40);
  EXPECT_EQ(Pic1.shownImage().at(30, 40), kMark);
  EXPECT_EQ(Pic1.retainedImage(), Raster(223, 223, kPicture));
}

TEST_F(Selection, LeftDragReplacesTheRubberBandWithTheRectangleToThePointer) {
  pic1_MouseDown(Pic1, sel, 1, 0, 30, 40);
  dragRubberBand(Pic1, sel, 1, 90, 50);
  dragRubberBand(Pic1, sel, 1, 70, 120);
  EXPECT_EQ(Pic1.shownImage(), withBox(30, 40, 70, 120)) << "a rectangle, not a square; press point erased";
  // A move records nothing: x2 and y2 keep their zeros until the release.
  EXPECT_EQ(sel.x2, 0);
  EXPECT_EQ(sel.y2, 0);
}

TEST_F(Selection, OtherButtonsDrawNoBandAndKeepTheScreen) {
  pic1_MouseDown(Pic1, sel, 1, 0, 30, 40);
  pic1_MouseUp(Pic1, sel, 1, 0, 60, 60);
  const Raster square = Pic1.shownImage();
  // The values 3 and 5 include the left button's bit, so a band needs exactly 1, not merely that
  // bit.
  for (int16_t buttons : {0, 2, 3, 4, 5}) {
    // Switched on again before each move, so the check below shows that dragRubberBand itself
    // switches it off.
    Pic1.setRetainedDrawing(true);
    dragRubberBand(Pic1, sel, buttons, 200, 200);
    EXPECT_FALSE(Pic1.retainedDrawing()) << buttons;
    EXPECT_EQ(Pic1.shownImage(), square) << buttons;
  }
}

struct SquareCase {
  float px, py, rx, ry;
  float bx, by;  // far corner of the square drawn
};

class ReleaseSquare : public Selection, public ::testing::WithParamInterface<SquareCase> {};

// The release point gives the width and the vertical direction, not the height. Press (100, 100)
// and release (140, 90): the side is 40 and 90 lies above 100, so the far corner is (140, 60).
// Equal heights draw downwards.
TEST_P(ReleaseSquare, SideIsTheHorizontalDistance) {
  const SquareCase c = GetParam();
  for (int16_t button : {1, 2, 4}) {
    drag(button, c.px, c.py, c.rx, c.ry);
    EXPECT_EQ(sel.x2, c.rx);
    EXPECT_EQ(sel.y2, c.ry);
    EXPECT_EQ(Pic1.shownImage(), withBox(c.px, c.py, c.bx, c.by)) << "button " << button;
    EXPECT_EQ(Pic1.retainedImage(), Raster(223, 223, kPicture));
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, ReleaseSquare,
                         ::testing::Values(SquareCase{100, 100, 140, 90, 140, 60},    // right, above
                                           SquareCase{100, 100, 60, 180, 60, 140},    // left, below
                                           SquareCase{100, 100, 150, 100, 150, 150},  // level: down
                                           SquareCase{100, 100, 60, 40, 60, 60},      // left, above
                                           SquareCase{50, 50, 50, 50, 50, 50},        // a click
                                           SquareCase{200, 20, 260, 30, 260, 80},     // right edge beyond
                                           SquareCase{20, 200, -30, 400, -30, 250}));  // outside

TEST_F(Selection, ANewPressKeepsThePreviousSquareUntilTheNextRefresh) {
  drag(1, 10, 10, 40, 40);
  pic1_MouseDown(Pic1, sel, 1, 0, 100, 100);
  Raster expected = withBox(10, 10, 40, 40);
  expected.at(100, 100) = kMark;
  EXPECT_EQ(Pic1.shownImage(), expected);
}

TEST_F(Selection, CoordinatesAreStoredAsDelivered) {
  // Nothing is rounded or clamped to the panel, and 40000 would not fit a signed 16-bit integer.
  pic1_MouseDown(Pic1, sel, 1, 0, -12.5f, 40000);
  pic1_MouseUp(Pic1, sel, 1, 0, 1e6f, -3);
  EXPECT_EQ(sel.x1, -12.5f);
  EXPECT_EQ(sel.y1, 40000);
  EXPECT_EQ(sel.x2, 1e6f);
  EXPECT_EQ(sel.y2, -3);
}

}  // namespace
}  // namespace esplora
