// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace esplora {

// The site host, fixed when the program is built.
const std::string& nomesito();

// "http://" + nomesito + "/FRATTALI/Mand.htm"
std::string siteAddress();

// The window caption, which names the site.
std::string windowCaption();

// Hands an address to the desktop's opener, without waiting for it.
class SiteOpener {
 public:
  virtual ~SiteOpener() = default;
  virtual void open(const std::string& address, const std::string& workingFolder) = 0;
};

}  // namespace esplora
