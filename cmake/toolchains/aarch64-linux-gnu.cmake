# SPDX-License-Identifier: GPL-3.0-or-later
# arm64, built with Debian's cross compiler and run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ESPLORA_CROSS_TRIPLE aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
