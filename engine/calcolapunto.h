// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/variabili.h"

namespace esplora {

// Iterates z <- z^2 + c from z = 0 for the point (cx, cy) until the modulus,
// rounded to 32 bits, reaches 2 or maxiter steps are done. Leaves zx, zy,
// conta and modulo. Needs maxiter >= 1.
void calcolapunto(Variabili& v);

// The point escaped exactly when its stored modulus reached 2. A NaN modulus
// never escapes.
inline bool escaped(float modulo) { return modulo >= 2.0f; }
inline bool escaped(const Variabili& v) { return escaped(v.modulo); }

}  // namespace esplora
