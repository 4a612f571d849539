// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/kernel.h"
#include "render/form1_state.h"

namespace esplora {

// "Espandi": draws the current view onto the enlarged panel's screen in the
// enlarged palette, with the limit set to 255. Leaves the view panel, the live
// panel and uffa.bmp alone.
void Cmdespandi_Click(Form1State& form, KernelPath path = KernelPath::kBest);

}  // namespace esplora
