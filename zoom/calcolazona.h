// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/variabili.h"
#include "render/form1_state.h"
#include "zoom/selezione.h"

namespace esplora {

// Moves the view onto the square drawn on release: its left edge is the
// smaller x, its top the press height when released level or below, else
// the press height less the side. H is the view panel's interior height.
// A selection without width leaves the view as it is. The corners keep
// their pixel values, so zooming again zooms into the same square.
void calcolazona(Variabili& v, const Selezione& sel, float H);

// "Ingrandisci Mandelbrot": shows the wait notice, zooms, renders.
void CmdIngrandisci_Click(Form1State& form, const Selezione& sel);

}  // namespace esplora
