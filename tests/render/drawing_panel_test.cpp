// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/drawing_panel.h"

#include <gtest/gtest.h>

namespace esplora {
namespace {

// Checks a square panel that holds two images of one size, a retained one and the one on the
// screen. The drawing mode decides which of them points, columns and box outlines change, and the
// presenter hears of the screen only. Refresh copies the retained image over the shown one,
// showRetainedChanges does so only after retained drawing, and overlay writes to both. The tests
// mostly compare whole rasters, so a stray pixel fails as surely as a missing one.
constexpr Colore kBackground = 0x00102030;
constexpr Colore kInk = 0x000000FF;

class CountingPresenter : public PanelPresenter {
 public:
  int changes = 0;
  void shownImageChanged() override { ++changes; }
};

TEST(DrawingPanel, StartsWithBothImagesAsTheBackground) {
  const DrawingPanel panel(5, kBackground);
  EXPECT_EQ(panel.interiorHeight(), 5.0f);
  EXPECT_EQ(panel.retainedImage(), Raster(5, 5, kBackground));
  EXPECT_EQ(panel.shownImage(), Raster(5, 5, kBackground));
  // A new panel draws on the screen; tests that set no mode rely on this.
  EXPECT_FALSE(panel.retainedDrawing());
}

TEST(DrawingPanel, ModeChoosesWhichImageAPointGoesTo) {
  DrawingPanel panel(4, kBackground);
  panel.setPoint(1, 2, kInk);
  EXPECT_EQ(panel.shownImage().at(1, 2), kInk);
  EXPECT_EQ(panel.retainedImage().at(1, 2), kBackground);

  panel.setRetainedDrawing(true);
  panel.setPoint(3, 0, kInk);
  EXPECT_EQ(panel.retainedImage().at(3, 0), kInk);
  // The mode redirects drawing but copies nothing, so the screen still has its background at (3,
  // 0).
  EXPECT_EQ(panel.shownImage().at(3, 0), kBackground);
}

TEST(DrawingPanel, PointsOutsideTheInteriorAreDropped) {
  for (bool retained : {false, true}) {
    DrawingPanel panel(4, kBackground);
    panel.setRetainedDrawing(retained);
    // With side 4 the coordinates run from 0 to 3, so 4 is the first one out. 1e30 and -3e38 are
    // finite floats that no int can hold, so the panel has to reject them without relying on an
    // integer conversion.
    for (auto [x, y] :
         {std::pair{4.0f, 0.0f}, {0.0f, 4.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1e30f, 1e30f}, {-3e38f, 2.0f}}) {
      panel.setPoint(x, y, kInk);
    }
    EXPECT_EQ(panel.retainedImage(), Raster(4, 4, kBackground));
    EXPECT_EQ(panel.shownImage(), Raster(4, 4, kBackground));
  }
}

TEST(DrawingPanel, AColumnGoesFromTheTopAndStopsAtTheInterior) {
  const Colore column[] = {1, 2, 3, 4, 5, 6};
  for (bool retained : {false, true}) {
    DrawingPanel panel(4, kBackground);
    CountingPresenter presenter;
    panel.setPresenter(&presenter);
    panel.setRetainedDrawing(retained);
    panel.setColumn(1, column, 6);  // two rows too many
    panel.setColumn(3, column, 2);
    panel.setColumn(4, column, 6);  // outside
    panel.setColumn(-1, column, 6);
    Raster expected(4, 4, kBackground);
    for (int y = 0; y < 4; ++y) expected.at(1, y) = column[y];
    expected.at(3, 0) = 1, expected.at(3, 1) = 2;
    EXPECT_EQ(retained ? panel.retainedImage() : panel.shownImage(), expected);
    EXPECT_EQ(retained ? panel.shownImage() : panel.retainedImage(), Raster(4, 4, kBackground));
    // Columns 1 and 3 give one notice each, however many rows they fill; columns 4 and -1 give
    // none, hence 2.
    EXPECT_EQ(presenter.changes, retained ? 0 : 2) << "once a column drawn on the screen";
  }
}

TEST(DrawingPanel, FractionalCoordinatesRoundTiesToEven) {
  DrawingPanel panel(4, kBackground);
  // Each point tells ties-to-even from another rule: rounding halves up would put this one at (3,
  // 1), and cutting off the fraction would put the next at (1, 3) and the last at (3, 0), inside.
  panel.setPoint(2.5f, 0.5f, kInk);  // (2, 0)
  panel.setPoint(1.5f, 3.4f, kInk);  // (2, 3)
  panel.setPoint(3.5f, 0.0f, kInk);  // (4, 0): outside
  Raster expected(4, 4, kBackground);
  expected.at(2, 0) = kInk;
  expected.at(2, 3) = kInk;
  EXPECT_EQ(panel.shownImage(), expected);
}

// Draws the expected ring pixel by pixel, without the panel's own code. Both ends are included,
// and the corners must come in order and fit in the raster: with left above right or top above
// bottom the loops skip those edges.
Raster outline(int size, int left, int top, int right, int bottom) {
  Raster r(size, size, kBackground);
  for (int x = left; x <= right; ++x) r.at(x, top) = r.at(x, bottom) = kInk;
  for (int y = top; y <= bottom; ++y) r.at(left, y) = r.at(right, y) = kInk;
  return r;
}

TEST(DrawingPanel, BoxOutlineIsTheSameFromAnyCornerPair) {
  const Raster expected = outline(8, 1, 2, 5, 6);
  for (auto [x1, y1, x2, y2] : {std::tuple{1, 2, 5, 6}, {5, 6, 1, 2}, {1, 6, 5, 2}, {5, 2, 1, 6}}) {
    DrawingPanel panel(8, kBackground);
    panel.setDrawingColour(kInk);
    panel.boxOutline(x1, y1, x2, y2);
    EXPECT_EQ(panel.shownImage(), expected) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
}

TEST(DrawingPanel, BoxOutlineIsClippedToTheInterior) {
  DrawingPanel panel(6, kBackground);
  panel.setDrawingColour(kInk);
  panel.boxOutline(-1e30f, 1, 1e30f, 9);  // only the top edge lies inside
  Raster expected(6, 6, kBackground);
  for (int x = 0; x < 6; ++x) expected.at(x, 1) = kInk;
  EXPECT_EQ(panel.shownImage(), expected);

  // The expected raster is still that of the first box, so even one pixel clamped onto the border
  // would show.
  panel.boxOutline(-40000, -40000, -2, -2);  // wholly outside
  EXPECT_EQ(panel.shownImage(), expected);
}

TEST(DrawingPanel, DegenerateBoxIsOnePixel) {
  DrawingPanel panel(4, kBackground);
  panel.setDrawingColour(kInk);
  panel.boxOutline(2, 1, 2, 1);
  Raster expected(4, 4, kBackground);
  expected.at(2, 1) = kInk;
  EXPECT_EQ(panel.shownImage(), expected);
}

TEST(DrawingPanel, RefreshRestoresTheRetainedImage) {
  DrawingPanel panel(8, kBackground);
  panel.setRetainedDrawing(true);
  panel.setPoint(0, 0, kInk);
  panel.setRetainedDrawing(false);
  panel.setDrawingColour(0x00ABCDEF);
  // The first box, k = 0, runs from (0, 1) to (7, 0) and so covers (0, 0) on the screen. The ink
  // found there after the refresh can therefore come only from the retained image.
  for (int k = 0; k < 20; ++k) panel.boxOutline(k % 8, 1, 7, k % 5);
  panel.setPoint(3, 3);
  ASSERT_NE(panel.shownImage(), panel.retainedImage());
  panel.refresh();
  EXPECT_EQ(panel.shownImage(), panel.retainedImage());
  EXPECT_EQ(panel.shownImage().at(0, 0), kInk);
}

TEST(DrawingPanel, SwitchingModesKeepsTheRetainedImage) {
  DrawingPanel panel(4, kBackground);
  panel.setRetainedDrawing(true);
  panel.setPoint(1, 1, kInk);
  const Raster kept = panel.retainedImage();
  for (int k = 0; k < 5; ++k) {
    panel.setRetainedDrawing(false);
    panel.setRetainedDrawing(true);
  }
  EXPECT_EQ(panel.retainedImage(), kept);
}

TEST(DrawingPanel, NewDrawingColourLeavesOldPixelsAlone) {
  DrawingPanel panel(4, kBackground);
  panel.setDrawingColour(kInk);
  // Without a colour argument the point takes the current drawing colour, and the pixel keeps that
  // value when the drawing colour changes later.
  panel.setPoint(0, 0);
  panel.boxOutline(1, 1, 3, 3);
  panel.setDrawingColour(0x0000FF00);
  panel.setPoint(0, 3);
  EXPECT_EQ(panel.shownImage().at(0, 0), kInk);
  EXPECT_EQ(panel.shownImage().at(3, 3), kInk);
  EXPECT_EQ(panel.shownImage().at(0, 3), 0x0000FF00u);
}

TEST(DrawingPanel, PresenterHearsOfShownChangesOnly) {
  DrawingPanel panel(4, kBackground);
  CountingPresenter presenter;
  panel.setPresenter(&presenter);
  panel.setRetainedDrawing(true);
  panel.setPoint(0, 0, kInk);
  panel.boxOutline(0, 0, 3, 3);
  EXPECT_EQ(presenter.changes, 0);
  panel.setRetainedDrawing(false);
  panel.setPoint(1, 1, kInk);
  panel.setPoint(9, 9, kInk);  // dropped
  panel.boxOutline(0, 0, 1, 1);
  panel.refresh();
  // One notice each for the point, the whole outline and the refresh; the dropped point adds none.
  EXPECT_EQ(presenter.changes, 3);
}

TEST(DrawingPanel, RetainedChangesAreShownOnlyWhenThereAreAny) {
  DrawingPanel panel(4, kBackground);
  panel.setPoint(2, 2, kInk);  // on the screen only
  panel.showRetainedChanges();
  EXPECT_EQ(panel.shownImage().at(2, 2), kInk) << "nothing retained changed: the screen stays";

  panel.setRetainedDrawing(true);
  panel.setPoint(1, 1, kInk);
  panel.showRetainedChanges();
  // The whole retained image is shown, not just the new point, so the ink at (2, 2) that was only
  // on the screen is gone.
  EXPECT_EQ(panel.shownImage(), panel.retainedImage());
}

TEST(DrawingPanel, OverlayLaysAPictureFromTheTopLeft) {
  DrawingPanel panel(4, kBackground);
  // No mode is set, so the panel is drawing on the screen, yet the picture must reach the retained
  // image as well.
  panel.overlay(Raster(3, 2, kInk));
  Raster expected(4, 4, kBackground);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) expected.at(x, y) = kInk;
  EXPECT_EQ(panel.retainedImage(), expected);
  EXPECT_EQ(panel.shownImage(), expected);
}

}  // namespace
}  // namespace esplora
