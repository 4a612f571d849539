// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>

#include "ui/fonts.h"
#include "ui/list_box_accessible.h"

// The window's resources live in a static library, where nothing would
// otherwise pull them in.
static void loadResources() { Q_INIT_RESOURCE(resources); }

namespace esplora {

void setUpApplication() {
  loadResources();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QStringLiteral("esplora-mandelbrot"));
  // Lets the desktop match the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ESPLORA_APP_ID));
  QAccessible::installFactory(&ListBoxAccessible::create);
  installFontSubstitutes();
}

}  // namespace esplora
