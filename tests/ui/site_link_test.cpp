// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/site_link.h"

#include <gtest/gtest.h>

namespace esplora {
namespace {

// Built with a site host of its own (see the build file), so the texts that
// name the host can be checked whole.
TEST(SiteLink, AddressAndCaptionNameTheHost) {
  EXPECT_EQ(nomesito(), "frattali.example.net");
  EXPECT_EQ(siteAddress(), "http://frattali.example.net/FRATTALI/Mand.htm");
  EXPECT_EQ(windowCaption(), "Esplora la curva di Mandelbrot - dal sito http://frattali.example.net");
}

}  // namespace
}  // namespace esplora
