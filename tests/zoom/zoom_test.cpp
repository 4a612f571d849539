// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "render/disegnamandelbrot.h"
#include "render/espandi.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"
#include "zoom/calcolazona.h"

namespace esplora {
namespace {

// Checks the zoom at two levels: the arithmetic of calcolazona alone, then the button commands
// that zoom, render and raise maxiter on a Form1State with a fake window. An arithmetic case holds
// a drag, the view it starts from and the view expected, for a panel side of 223. The command
// tests read their results from the form's var, its retained image, the window's log and the file
// uffa.bmp.
struct View {
  float sinistra, alto, lato;
};

Variabili startView() {
  Variabili v;
  v.sinistra = kStartSinistra;
  v.alto = kStartAlto;
  v.lato = kStartLato;
  return v;
}

struct ZoomCase {
  const char* name;
  Selezione drag;  // press (x1, y1), release (x2, y2)
  View expected;   // H = 223
  // Rows that leave this out zoom from the start view.
  View from = {kStartSinistra, kStartAlto, kStartLato};
};

class ZoomRule : public ::testing::TestWithParam<ZoomCase> {};

// The new origin is the square's top-left corner, whichever way the drag went. In RightAbove, d =
// 140 - 100 = 40 and the square rises from 100 to 60, so alto = -2 + 60 / 223 * 4 = -0.9238 and
// lato = 40 * 4 / 223 = 0.7175.
TEST_P(ZoomRule, NewViewIsTheSquareDrawnOnRelease) {
  Variabili v;
  v.sinistra = GetParam().from.sinistra;
  v.alto = GetParam().from.alto;
  v.lato = GetParam().from.lato;
  calcolazona(v, GetParam().drag, 223);
  // Compared exactly, without a tolerance, so regrouping the float operations in calcolazona can
  // fail a case even where the algebra is equal.
  EXPECT_EQ(v.sinistra, GetParam().expected.sinistra);
  EXPECT_EQ(v.alto, GetParam().expected.alto);
  // A drag without width has d = 0 and must leave the view as it was, not shrink lato to 0.
  EXPECT_EQ(v.lato, GetParam().expected.lato);
}

// Values worked out in 32-bit arithmetic: origin += (edge / H) * lato, then
// lato = (d * lato) / H. Right-below and right-level drags give exactly what
// the exchange-based zoom always gave. From the start view's side 4 the
// order of the offset's product and quotient makes no difference; from the
// side the first case leaves, it does.
INSTANTIATE_TEST_SUITE_P(
    Drags, ZoomRule,
    ::testing::Values(
        ZoomCase{"RightBelow", {50, 60, 100, 80}, {-1.103139042854309f, -0.9237668514251709f, 0.8968609571456909f}},
        ZoomCase{"RightAbove", {100, 100, 140, 90}, {-0.20627808570861816f, -0.9237668514251709f, 0.7174887657165527f}},
        ZoomCase{"LeftBelow", {100, 100, 60, 180}, {-0.9237668514251709f, -0.20627808570861816f, 0.7174887657165527f}},
        ZoomCase{"LeftAbove", {100, 100, 60, 90}, {-0.9237668514251709f, -0.9237668514251709f, 0.7174887657165527f}},
        ZoomCase{"RightLevel", {30, 40, 90, 40}, {-1.4618834257125854f, -1.2825112342834473f, 1.076233148574829f}},
        ZoomCase{"LeftLevel", {90, 40, 30, 40}, {-1.4618834257125854f, -1.2825112342834473f, 1.076233148574829f}},
        ZoomCase{"Click", {70, 70, 70, 70}, {-2, -2, 4}},
        ZoomCase{"Vertical", {70, 10, 70, 200}, {-2, -2, 4}},
        ZoomCase{"NoSelectionYet", {0, 0, 0, 0}, {-2, -2, 4}},
        ZoomCase{"WiderThanThePanelZoomsOut", {-100, 0, 400, 10}, {-3.793721914291382f, -2.0f, 8.968609809875488f}},
        ZoomCase{"Fractional", {10.5f, 20.25f, 60.75f, 30}, {-1.8116592168807983f, -1.636771321296692f, 0.9013453125953674f}},
        // From the view RightBelow leaves.
        ZoomCase{"SecondRightBelow", {30, 50, 90, 120},
                 {-0.98248511552810669f, -0.72267699241638184f, 0.24130788445472717f},
                 {-1.103139042854309f, -0.9237668514251709f, 0.8968609571456909f}},
        ZoomCase{"SecondRightAbove", {40, 160, 100, 90},
                 {-0.94226711988449097f, -0.521587073802948f, 0.24130788445472717f},
                 {-1.103139042854309f, -0.9237668514251709f, 0.8968609571456909f}},
        ZoomCase{"SecondLeftBelow", {150, 113, 90, 200},
                 {-0.74117720127105713f, -0.46930369734764099f, 0.24130788445472717f},
                 {-1.103139042854309f, -0.9237668514251709f, 0.8968609571456909f}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZoomRule, ZoomingAgainTakesTheSameSquareOfTheNewView) {
  Variabili v = startView();
  const Selezione sel{50, 60, 100, 80};
  calcolazona(v, sel, 223);
  // The same pixels now measure a smaller view: lato went from 4 to 50 * 4 / 223 = 0.8969, and
  // becomes 50 * 0.8969 / 223 = 0.2011.
  calcolazona(v, sel, 223);
  EXPECT_EQ(v.sinistra, -0.90204918384552f);
  EXPECT_EQ(v.alto, -0.6824589967727661f);
  EXPECT_EQ(v.lato, 0.20108990371227264f);
}

class ZoomCommand : public ::testing::Test {
 protected:
  ZoomCommand() {
    form.var = startView();
    form.var.maxiter = 30;
  }
  testing::ScratchDir dir;
  // Must stay declared before form, which is built from it.
  testing::FakeWindow window;
  Form1State form{window};
};

TEST_F(ZoomCommand, ShowsTheNoticeRepaintsZoomsAndRenders) {
  CmdIngrandisci_Click(form, Selezione{50, 60, 100, 80});
  // The first repaint has to come between showing and hiding the notice, or the notice would never
  // be seen during the render.
  EXPECT_EQ(window.log, (std::vector<std::string>{"notice shown", "repaint", "notice hidden", "repaint"}));
  EXPECT_EQ(form.var.lato, 0.8968609571456909f);
  // A 54-byte header, then 223 rows of 223 * 3 = 669 bytes, each padded to 672, a multiple of 4.
  EXPECT_EQ(testing::readBytes("uffa.bmp").size(), 54u + 672u * 223u);
}

TEST_F(ZoomCommand, TheLimitRisesByThirtyWithEveryZoom) {
  const Selezione sel{50, 60, 100, 80};
  CmdIngrandisci_Click(form, sel);
  EXPECT_EQ(form.var.maxiter, 60) << "straight after start";
  Command1_Click(form);
  CmdIngrandisci_Click(form, sel);
  // Command1_Click has to leave 180 for this zoom to reach 210.
  EXPECT_EQ(form.var.maxiter, 210);
  CmdIngrandisci_Click(form, sel);
  EXPECT_EQ(form.var.maxiter, 240);
  Cmdespandi_Click(form);
  CmdIngrandisci_Click(form, sel);
  // Counts 30 on top of 255, the limit Cmdespandi_Click has to leave.
  EXPECT_EQ(form.var.maxiter, 285);
}

TEST_F(ZoomCommand, AClickStillRendersTheSameView) {
  Command1_Click(form);
  const Raster whole = form.Pic1.retainedImage();
  CmdIngrandisci_Click(form, Selezione{70, 70, 70, 70});
  // The side stays 4, yet the command still runs and the limit still rises.
  EXPECT_EQ(form.var.lato, 4.0f);
  EXPECT_EQ(form.var.maxiter, 210);
  EXPECT_EQ(form.Pic1.retainedImage().at(0, 0), whole.at(0, 0));
}

TEST_F(ZoomCommand, TheZoomedPictureIsTheRenderOfTheSelectedSquare) {
  // Render the zoomed view directly and compare with the zoom's picture.
  CmdIngrandisci_Click(form, Selezione{100, 100, 140, 90});
  const Raster zoomed = form.Pic1.retainedImage();

  testing::FakeWindow other;
  Form1State direct(other);
  direct.var.sinistra = -0.20627808570861816f;
  direct.var.alto = -0.9237668514251709f;
  direct.var.lato = 0.7174887657165527f;
  // The limit the zoomed form had before its command, not the raised one it holds afterwards.
  direct.var.maxiter = 30;
  disegnamandelbrot(direct);
  EXPECT_EQ(zoomed, direct.Pic1.retainedImage());
}

}  // namespace
}  // namespace esplora
