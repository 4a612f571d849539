# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross toolchains share: Debian's cross compiler for
# ESPLORA_CROSS_TRIPLE, its C library under /usr/<triple>, GoogleTest and
# Highway built for the target by scripts/setup-cross-libs, and qemu-user
# to run what is built (unless this machine runs it itself), so that ctest
# runs the tests as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${ESPLORA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ESPLORA_CROSS_TRIPLE}-g++)

set(ESPLORA_CROSS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build/cross-libs/${ESPLORA_CROSS_TRIPLE}"
    CACHE PATH "GoogleTest and Highway built for the target")
set(CMAKE_FIND_ROOT_PATH "${ESPLORA_CROSS_PREFIX}" /usr/${ESPLORA_CROSS_TRIPLE})
# Build tools come from this machine; libraries, headers and CMake packages
# only from the target's folders, never the machine's own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(ESPLORA_CROSS_RUNS_HERE)
  # This machine runs the target's programs itself; they load the cross
  # compiler's C library, named by the toolchain file.
  return()
endif()
# qemu-user names its emulators qemu-<arch>; Debian 12's qemu-user-static
# adds -static. A toolchain file may name the processor model to emulate.
find_program(ESPLORA_QEMU NAMES qemu-${CMAKE_SYSTEM_PROCESSOR} qemu-${CMAKE_SYSTEM_PROCESSOR}-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ESPLORA_QEMU} -L /usr/${ESPLORA_CROSS_TRIPLE})
if(ESPLORA_QEMU_CPU)
  list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -cpu ${ESPLORA_QEMU_CPU})
endif()
