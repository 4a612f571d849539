# SPDX-License-Identifier: GPL-3.0-or-later
# armhf, 32-bit Arm with hardware floating point, built with Debian's cross
# compiler and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ESPLORA_CROSS_TRIPLE arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
