# SPDX-License-Identifier: GPL-3.0-or-later
# armel, 32-bit Arm with floating point in software, built with Debian's
# cross compiler and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ESPLORA_CROSS_TRIPLE arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
