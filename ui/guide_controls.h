// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/colore.h"

namespace esplora {

// The guide label and the link label's look, as the guidance handlers see them.
class GuideControls {
 public:
  virtual ~GuideControls() = default;
  virtual void setGuideText(const std::string& text) = 0;
  virtual void setLinkColour(Colore colour) = 0;
  virtual void setLinkBold(bool bold) = 0;
};

}  // namespace esplora
