// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace esplora {

// The look every run shares: the Fusion style, which honours the buttons' face
// colour, and the font stand-ins. Call once the QApplication exists.
void setUpApplication();

}  // namespace esplora
