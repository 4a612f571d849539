# SPDX-License-Identifier: GPL-3.0-or-later
# This machine's compiler and libraries, with what is built run under
# qemu-x86_64 as a Nehalem: an x86-64 processor without AVX, to show that
# nothing built for a wider processor is reached from code that runs on any.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
find_program(ESPLORA_QEMU NAMES qemu-x86_64 qemu-x86_64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ESPLORA_QEMU} -cpu Nehalem)
