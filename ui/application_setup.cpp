#include "ui/application_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/fonts.h"

namespace esplora {

void setUpApplication() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setApplicationName(QStringLiteral("esplora-mandelbrot"));
  installFontSubstitutes();
}

}  // namespace esplora
