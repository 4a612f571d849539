// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/site_link.h"

namespace esplora {

// Builds the link address and the window caption from one host string, set at compile time by the
// ESPLORA_NOMESITO macro.
const std::string& nomesito() {
  static const std::string host = ESPLORA_NOMESITO;
  return host;
}

std::string siteAddress() { return "http://" + nomesito() + "/FRATTALI/Mand.htm"; }

std::string windowCaption() { return "Esplora la curva di Mandelbrot - dal sito http://" + nomesito(); }

}  // namespace esplora
