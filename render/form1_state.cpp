// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/form1_state.h"

#include <algorithm>

namespace esplora {

// Builds the handlers' shared state, with buffers sized for the largest panel so that one set
// serves them all, and brings the panels up to date before a repaint.
Form1State::Form1State(WindowControls& controls, PanelSizes sizes)
    : window(controls),
      Pic1(sizes.view, kViewBackground),
      Pic2(sizes.live, kNero),
      Picesp(sizes.enlarged, kNero),
      buffers(std::max({sizes.view, sizes.live, sizes.enlarged})) {
  Pic1.setDrawingColour(kViewStartDrawingColour);
}

void refreshWindow(Form1State& form) {
  form.Pic1.showRetainedChanges();
  form.Pic2.showRetainedChanges();
  form.Picesp.showRetainedChanges();
  form.window.repaintNow();
}

}  // namespace esplora
