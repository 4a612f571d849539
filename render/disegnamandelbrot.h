// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/kernel.h"
#include "render/form1_state.h"

namespace esplora {

// Written in the current directory after every view render.
inline constexpr const char* kPictureFile = "uffa.bmp";

// The view render pass: draws the view into Pic1's retained image and, point
// by point, onto Pic2's screen; raises maxiter by 30 first; then writes
// uffa.bmp, hides the wait notice and refreshes the window.
// Every kernel path draws the same picture; only the time differs.
void disegnamandelbrot(Form1State& form, KernelPath path = KernelPath::kBest);

// "Mandelbrot": the whole set, drawn with the limit 180.
void Command1_Click(Form1State& form, KernelPath path = KernelPath::kBest);

}  // namespace esplora
