# SPDX-License-Identifier: GPL-3.0-or-later
# s390x, big-endian, built with Debian's cross compiler and run under
# qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(ESPLORA_CROSS_TRIPLE s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
