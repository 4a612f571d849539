// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/form1_state.h"
#include "ui/form1_core.h"

namespace esplora::testing {

// Plays the window's events, decoded from bytes, on the window's handlers
// against off-screen panels, and checks after each one what the program
// promises: the iteration limit follows the commands, every uffa.bmp written
// is the whole picture of the view panel, and the panel shows it; only
// hovers and moves change the guide text, and only a link click, once each,
// hands the site's address over.
// Runs in the current directory, where uffa.bmp goes.
class EventDriver {
 public:
  explicit EventDriver(PanelSizes sizes);

  // The first broken promise, described; empty when all held.
  std::string play(const uint8_t* data, size_t size);

  // Events played so far, over every call.
  long long events() const { return events_; }

  // Every event kind once, with arguments as a user could give them.
  static std::vector<uint8_t> everyEventOnce();

 private:
  class Lists : public WindowControls {
   public:
    int16_t colour = -1, aspect = -1;
    bool notice = false;
    int16_t colourListIndex() const override { return colour; }
    int16_t aspectListIndex() const override { return aspect; }
    void setWaitNoticeVisible(bool visible) override { notice = visible; }
    void repaintNow() override {}
  };
  class Guide : public GuideControls {
   public:
    void setGuideText(const std::string& t) override { text = t; }
    void setLinkColour(Colore) override {}
    void setLinkBold(bool) override {}
    std::string text;
  };
  class Opener : public SiteOpener {
   public:
    void open(const std::string& a, const std::string& f) override {
      ++opened;
      address = a;
      folder = f;
    }
    long long opened = 0;
    std::string address, folder;
  };

  std::string afterViewPass();

  Lists lists_;
  Guide guide_;
  Opener opener_;
  Form1Core core_;
  int32_t expectedLimit_ = 30;
  long long events_ = 0;
};

}  // namespace esplora::testing
