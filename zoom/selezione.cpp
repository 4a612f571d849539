// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom/selezione.h"

#include <cmath>

namespace esplora {

// Records a drag over the view panel and draws its outline: press stores the first corner, moves
// draw a temporary box, and release stores the second corner and leaves the final square.
void pic1_MouseDown(DrawingPanel& Pic1, Selezione& sel, int16_t, int16_t, float x, float y) {
  Pic1.setRetainedDrawing(false);
  sel.x1 = x;
  sel.y1 = y;
  Pic1.setPoint(sel.x1, sel.y1);
}

void dragRubberBand(DrawingPanel& Pic1, const Selezione& sel, int16_t Button, float x, float y) {
  Pic1.setRetainedDrawing(false);
  if (Button != kLeftButton) return;
  // Clears the previous outline, which would otherwise stay beside the new one.
  Pic1.refresh();
  // The same outline, drawn 500 times over, as the rubber band always was.
  for (int16_t k = 1; k <= 500; ++k) Pic1.boxOutline(sel.x1, sel.y1, x, y);
}

void pic1_MouseUp(DrawingPanel& Pic1, Selezione& sel, int16_t, int16_t, float x, float y) {
  sel.x2 = x;
  sel.y2 = y;
  Pic1.setRetainedDrawing(false);
  Pic1.refresh();
  const float d = std::fabs(sel.x1 - sel.x2);
  // The side comes from x alone: press (10, 50) and release (40, 45) give d = 30 and bottom = 20,
  // so the square goes up to 20, not 45.
  const float bottom = sel.y2 >= sel.y1 ? sel.y1 + d : sel.y1 - d;
  Pic1.boxOutline(sel.x1, sel.y1, sel.x2, bottom);
}

}  // namespace esplora
