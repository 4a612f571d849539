// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace esplora {

// Where a named font is missing, a look-alike from Debian's packages stands
// in: Liberation Sans for Arial and MS Sans Serif, DejaVu Sans for Verdana,
// URW Bookman for Bookman Old Style.
void installFontSubstitutes();

// A font of `family` at `points`, sized in pixels at the window's reference
// 96 dots per inch so text keeps its proportion to the pixel layout.
QFont windowFont(const char* family, double points, int weight = QFont::Normal, bool italic = false);

}  // namespace esplora
