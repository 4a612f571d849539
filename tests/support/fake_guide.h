// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/guide_controls.h"
#include "ui/site_link.h"

namespace esplora::testing {

// The guide label and link look, as a test sees them.
class FakeGuide : public GuideControls {
 public:
  std::string text = "start";
  Colore linkColour = 0x00FF0000;
  bool linkBold = false;
  std::vector<std::string> log;

  void setGuideText(const std::string& t) override {
    text = t;
    log.push_back("text");
  }
  void setLinkColour(Colore c) override {
    linkColour = c;
    log.push_back("colour");
  }
  void setLinkBold(bool b) override {
    linkBold = b;
    log.push_back("bold");
  }
};

// Counts the addresses handed to the desktop.
class FakeOpener : public SiteOpener {
 public:
  std::vector<std::pair<std::string, std::string>> opened;
  void open(const std::string& address, const std::string& folder) override { opened.emplace_back(address, folder); }
};

}  // namespace esplora::testing
