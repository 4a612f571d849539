// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a user's actions on the window's handlers, without a display, and
// leaves the uffa.bmp they produce in the current directory: the picture the
// real program must match.
//
//   replay_actions [colour N] [aspect N] [mandelbrot] [drag X1 Y1 X2 Y2] [zoom] [espandi] ...
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/fake_guide.h"
#include "support/fake_window.h"
#include "ui/form1_core.h"

int main(int argc, char** argv) {
  esplora::testing::FakeWindow window;
  esplora::testing::FakeGuide guide;
  esplora::testing::FakeOpener opener;
  esplora::Form1Core core(window, guide, opener, ".");
  core.Form_Load();
  auto number = [&](int& k) -> float {
    if (k + 1 >= argc) {
      std::fprintf(stderr, "replay_actions: %s needs a number\n", argv[k]);
      std::exit(2);
    }
    return std::strtof(argv[++k], nullptr);
  };
  for (int k = 1; k < argc; ++k) {
    const std::string action = argv[k];
    if (action == "colour") {
      window.colour = static_cast<int16_t>(number(k));
    } else if (action == "aspect") {
      window.aspect = static_cast<int16_t>(number(k));
    } else if (action == "mandelbrot") {
      core.Command1_Click();
    } else if (action == "drag") {
      const float x1 = number(k), y1 = number(k), x2 = number(k), y2 = number(k);
      core.pic1_MouseDown(1, 0, x1, y1);
      core.pic1_MouseMove(1, 0, x2, y2);
      core.pic1_MouseUp(1, 0, x2, y2);
    } else if (action == "zoom") {
      core.CmdIngrandisci_Click();
    } else if (action == "espandi") {
      core.Cmdespandi_Click();
    } else {
      std::fprintf(stderr, "replay_actions: unknown action %s\n", action.c_str());
      return 2;
    }
  }
  return 0;
}
