// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "render/window_controls.h"
#include "support/scratch_dir.h"

namespace esplora::testing {

// Window controls with lists the test chooses and a record of what the
// passes asked of the window, in order.
class FakeWindow : public WindowControls {
 public:
  int16_t colour = -1;
  int16_t aspect = -1;
  bool waitNotice = false;
  std::vector<std::string> log;
  // uffa.bmp in the current directory as it stood when the notice was last
  // hidden (empty when it was no file).
  std::vector<unsigned char> fileWhenNoticeHidden;

  int16_t colourListIndex() const override { return colour; }
  int16_t aspectListIndex() const override { return aspect; }
  void setWaitNoticeVisible(bool visible) override {
    waitNotice = visible;
    if (!visible)
      fileWhenNoticeHidden =
          std::filesystem::is_regular_file("uffa.bmp") ? readBytes("uffa.bmp") : std::vector<unsigned char>{};
    log.push_back(visible ? "notice shown" : "notice hidden");
  }
  void repaintNow() override { log.push_back("repaint"); }
};

}  // namespace esplora::testing
