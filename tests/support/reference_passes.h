// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The point-by-point passes live beside the program, where the benchmark
// uses them too.
#include "reference/view_passes.h"
