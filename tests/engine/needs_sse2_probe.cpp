// SPDX-License-Identifier: GPL-3.0-or-later
// A program built as the window is on 32-bit x86: the processor check, then
// the numbers computed with SSE2.
#include <cstdio>

#include "engine/calcolapunto.h"

int main() {
  esplora::Variabili v;
  v.cx = -0.75f;
  v.cy = 0.1f;
  v.maxiter = 1000;
  esplora::calcolapunto(v);
  std::printf("%d %.9g\n", v.conta, v.modulo);
  return 0;
}
