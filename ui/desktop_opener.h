// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/site_link.h"

namespace esplora {

// Opens an address with the desktop's opener (xdg-open), started directly
// rather than through a shell, detached, with nothing waited for or shown.
class DesktopOpener : public SiteOpener {
 public:
  void open(const std::string& address, const std::string& workingFolder) override;
};

}  // namespace esplora
