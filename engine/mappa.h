// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/variabili.h"

namespace esplora {

// cx = sinistra + (i * lato) / misura, every step rounded to 32 bits.
void mapColumn(Variabili& v, int i);

// cy = alto + (j * lato) / misura, every step rounded to 32 bits.
void mapRow(Variabili& v, int j);

}  // namespace esplora
