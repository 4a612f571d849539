#pragma once

// The point-by-point passes live beside the program, where the benchmark
// uses them too.
#include "reference/view_passes.h"
