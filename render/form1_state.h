// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/variabili.h"
#include "render/drawing_panel.h"
#include "render/pass_buffers.h"
#include "render/window_controls.h"

namespace esplora {

// Interior sizes of the three panels, in pixels.
struct PanelSizes {
  int view = 223;
  int live = 223;
  int enlarged = 373;
};

inline constexpr Colore kViewBackground = 0x0080C0FF;  // (255, 192, 128)
inline constexpr Colore kViewStartDrawingColour = 0x00808080;

// What the window's handlers share: the numeric state and the three panels.
struct Form1State {
  Form1State(WindowControls& controls, PanelSizes sizes = {});

  WindowControls& window;
  Variabili var;
  DrawingPanel Pic1;    // view panel
  DrawingPanel Pic2;    // live panel
  DrawingPanel Picesp;  // enlarged panel
  PassBuffers buffers;
};

// Refresh the window: panels drawn in retained mode show their new picture,
// then the window repaints at once.
void refreshWindow(Form1State& form);

}  // namespace esplora
