// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/colore.h"
#include "engine/rounding.h"
#include "render/raster.h"

namespace esplora {

// Told whenever a panel's shown image changes, so that it can reach the
// screen even while a pass holds the thread.
class PanelPresenter {
 public:
  virtual ~PanelPresenter() = default;
  virtual void shownImageChanged() = 0;
};

// A square picture panel with a retained image (what the panel keeps) and a
// shown image (what the screen shows). With retained drawing on, points go
// into the retained image only; with it off, onto the shown image only.
// Pixels outside the interior are dropped.
class DrawingPanel {
 public:
  DrawingPanel(int size, Colore background);

  float interiorHeight() const { return static_cast<float>(retained_.height); }
  int size() const { return retained_.width; }

  void setRetainedDrawing(bool on) { retainedDrawing_ = on; }
  bool retainedDrawing() const { return retainedDrawing_; }

  void setPoint(float x, float y, Colore colour) {
    int px, py;
    if (!pixelIndex(x, retained_.width, px) || !pixelIndex(y, retained_.height, py)) return;
    target().at(px, py) = colour;
    changed();
  }
  void setPoint(float x, float y) { setPoint(x, y, drawingColour_); }
  // Column x from the top, one colour a row, as that many setPoint calls at
  // whole pixels would draw it; rows past the interior are dropped. The
  // presenter hears of it once.
  void setColumn(int x, const Colore* colours, int count) {
    drawColumn(x, count, [colours](int y) { return colours[y]; });
  }
  // The same, with each row's colour from colourOf(y), worked out as it is
  // drawn.
  template <typename ColourOf>
  void drawColumn(int x, int count, ColourOf&& colourOf) {
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(retained_.width) || count <= 0) return;
    const int rows = count < retained_.height ? count : retained_.height;
    Raster& image = target();
    // The width read once: a store of a colour might change it, as far as
    // the compiler knows.
    const int width = image.width;
    Colore* pixel = image.pixels.data() + x;
    for (int y = 0; y < rows; ++y, pixel += width) *pixel = colourOf(y);
    changed();
  }
  // One-pixel outline of the rectangle with opposite corners (x1, y1) and
  // (x2, y2), in the drawing colour; both far edges included.
  void boxOutline(float x1, float y1, float x2, float y2);
  // The shown image becomes a copy of the retained image.
  void refresh();

  void setDrawingColour(Colore colour) { drawingColour_ = colour; }
  Colore drawingColour() const { return drawingColour_; }

  void setVisible(bool on) { visible_ = on; }
  bool visible() const { return visible_; }

  const Raster& retainedImage() const { return retained_; }
  const Raster& shownImage() const { return shown_; }

  // Lays a picture over the retained and shown images from the top-left
  // corner (the start picture); what does not fit is dropped.
  void overlay(const Raster& picture);

  // Part of refreshing the window: a retained image drawn into since it was
  // last shown becomes the shown image.
  void showRetainedChanges();

  void setPresenter(PanelPresenter* presenter) { presenter_ = presenter; }

 private:
  // A coordinate names the nearest whole pixel, ties to even. False for one
  // outside 0..limit-1 (and for NaN).
  static bool pixelIndex(float coordinate, int limit, int& index) {
    const float whole = roundHalfEven(coordinate);
    if (!(whole >= 0.0f && whole < static_cast<float>(limit))) return false;
    index = static_cast<int>(whole);
    return true;
  }
  Raster& target() { return retainedDrawing_ ? retained_ : shown_; }
  void changed() {
    if (retainedDrawing_) {
      retainedUnshown_ = true;
    } else if (presenter_) {
      presenter_->shownImageChanged();
    }
  }
  void horizontalLine(Raster& image, float y, float xa, float xb);
  void verticalLine(Raster& image, float x, float ya, float yb);

  Raster retained_;
  Raster shown_;
  bool retainedDrawing_ = false;
  bool retainedUnshown_ = false;
  Colore drawingColour_ = kNero;
  bool visible_ = true;
  PanelPresenter* presenter_ = nullptr;
};

}  // namespace esplora
