# SPDX-License-Identifier: GPL-3.0-or-later
# mips64el, built with Debian's cross compiler and run under qemu-mips64el.
set(CMAKE_SYSTEM_PROCESSOR mips64el)
set(ESPLORA_CROSS_TRIPLE mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
