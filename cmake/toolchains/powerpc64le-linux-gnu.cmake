# SPDX-License-Identifier: GPL-3.0-or-later
# ppc64el, built with Debian's cross compiler for POWER8, Debian's oldest
# ppc64el processor, and run under qemu-ppc64le as a POWER9: qemu 7.2's
# POWER8 stops Debian 12's sincos at its mffscrni, an instruction of POWER9.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(ESPLORA_CROSS_TRIPLE powerpc64le-linux-gnu)
set(ESPLORA_QEMU_CPU power9)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
