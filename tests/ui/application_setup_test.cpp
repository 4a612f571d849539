// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <string>

namespace esplora {
namespace {

// The desktop matches the window to its desktop entry, and so to its name
// and icon, by the name the program gives (on Wayland, the window's app id):
// it must be the name of the entry the package installs.
TEST(ApplicationSetup, NamesTheDesktopEntryThePackageInstalls) {
  const std::string name = QGuiApplication::desktopFileName().toStdString();
  ASSERT_FALSE(name.empty()) << "the program gives the desktop no name";
  EXPECT_TRUE(std::filesystem::is_regular_file(std::string(PACKAGING_DIR) + "/" + name + ".desktop"))
      << name << ".desktop is not the package's desktop entry";
}

}  // namespace
}  // namespace esplora
