# SPDX-License-Identifier: GPL-3.0-or-later
# i386, built with Debian's cross compiler and run on this machine itself,
# as x86-64 Linux runs 32-bit x86 programs: no emulator. The programs load
# the cross compiler's C library and its loader.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ESPLORA_CROSS_TRIPLE i686-linux-gnu)
set(ESPLORA_CROSS_RUNS_HERE ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,--dynamic-linker=/usr/i686-linux-gnu/lib/ld-linux.so.2 -Wl,-rpath,/usr/i686-linux-gnu/lib")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
