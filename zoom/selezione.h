// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "render/drawing_panel.h"

namespace esplora {

// The selection corners, in view-panel pixels: the press point (x1, y1) and
// the release point (x2, y2), stored as the events deliver them.
struct Selezione {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

// Mouse buttons as the handlers receive them.
inline constexpr int16_t kLeftButton = 1;

// Any button starts a selection: records and marks the press point.
void pic1_MouseDown(DrawingPanel& Pic1, Selezione& sel, int16_t Button, int16_t Shift, float x, float y);

// The drawing part of a move over the view panel: with the left button alone
// held, the rubber band from the press point to the pointer replaces the
// previous one. (The window sets the panel's guide text first.)
void dragRubberBand(DrawingPanel& Pic1, const Selezione& sel, int16_t Button, float x, float y);

// Any button ends the selection: leaves the square whose side is the
// horizontal drag distance, downwards unless released above the press point.
void pic1_MouseUp(DrawingPanel& Pic1, Selezione& sel, int16_t Button, int16_t Shift, float x, float y);

}  // namespace esplora
