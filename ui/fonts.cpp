// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QStringList>

#include <cmath>

namespace esplora {

void installFontSubstitutes() {
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo"});
  QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arimo"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans"});
  QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "URW Bookman L", "TeX Gyre Bonum"});
}

QFont windowFont(const char* family, double points, int weight, bool italic) {
  QFont font(QString::fromLatin1(family));
  // At 7.5 points this gives 7.5 * 96 / 72 = 10 pixels; setPixelSize takes an int, hence the
  // rounding.
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  return font;
}

}  // namespace esplora
