// SPDX-License-Identifier: GPL-3.0-or-later
// On 32-bit x86 the numbers are computed with SSE2, which the oldest
// processors (Pentium III, Athlon XP) lack: there the first such
// instruction would kill the program with no word. This file is built
// without SSE2 and checks first, before any other code of the program runs.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor(101))) void needSse2() {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("sse2")) {
    std::fputs("esplora-mandelbrot: questo programma richiede un processore con SSE2\n", stderr);
    std::_Exit(EXIT_FAILURE);
  }
}

}  // namespace
