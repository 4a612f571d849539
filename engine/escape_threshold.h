// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace esplora {

// The least 64-bit sum of squares s for which the modulus sqrt(s), rounded to
// 32 bits, reaches 2. Since sqrt is correctly rounded and monotone, and the
// float rounding is too, "s >= escapeThreshold()" says exactly what
// "(float)sqrt(s) >= 2" says, NaN included (both false).
double escapeThreshold();

}  // namespace esplora
