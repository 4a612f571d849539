// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pass_buffers.h"

namespace esplora {

// Allocates one element more than the largest panel's side, because sweeps run from 0 through
// misura inclusive.
PassBuffers::PassBuffers(int largestPanel)
    : cx(largestPanel + 1),
      cy(largestPanel + 1),
      conta(largestPanel + 1),
      modulo(largestPanel + 1),
      colours(largestPanel + 1) {}

}  // namespace esplora
