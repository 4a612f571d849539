# SPDX-License-Identifier: GPL-3.0-or-later
# riscv64, built with Debian's cross compiler and run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(ESPLORA_CROSS_TRIPLE riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
