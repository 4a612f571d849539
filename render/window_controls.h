// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace esplora {

// What the render passes need of the window beyond the panels.
class WindowControls {
 public:
  virtual ~WindowControls() = default;
  // Selected item of the colour list Combo1 (-1 when none).
  virtual int16_t colourListIndex() const = 0;
  // Selected item of the aspect list Combo2 (-1 when none).
  virtual int16_t aspectListIndex() const = 0;
  // The wait notice LblAvviso.
  virtual void setWaitNoticeVisible(bool visible) = 0;
  // Repaints the whole window at once, even while a handler runs.
  virtual void repaintNow() = 0;
};

}  // namespace esplora
