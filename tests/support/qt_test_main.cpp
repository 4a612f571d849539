// SPDX-License-Identifier: GPL-3.0-or-later
// main() for the GoogleTest suites that need a QApplication: off-screen
// unless told otherwise, with the program's own style and fonts.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application_setup.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  esplora::setUpApplication();
  return RUN_ALL_TESTS();
}
