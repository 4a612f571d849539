// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "engine/coloremandelbrot.h"
#include "reference/view_passes.h"
#include "render/disegnamandelbrot.h"
#include "render/espandi.h"
#include "support/fake_window.h"
#include "support/kernel_paths_under_test.h"
#include "support/plain_view_pass.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

using testing::FakeWindow;
using testing::readBytes;

struct Scene {
  const char* name;
  float sinistra, alto, lato;
  int32_t maxiter;  // before the pass adds 30
  int16_t colour, aspect;
};

bool bitsEqual(const Variabili& a, const Variabili& b) {
  // Field by field, as bits: NaN working values must agree too.
  auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  return same(a.sinistra, b.sinistra) && same(a.alto, b.alto) && same(a.lato, b.lato) && a.maxiter == b.maxiter &&
         same(a.misura, b.misura) && same(a.cx, b.cx) && same(a.cy, b.cy) && same(a.zx, b.zx) && same(a.zy, b.zy) &&
         a.conta == b.conta && same(a.modulo, b.modulo) && a.aspetto == b.aspetto && same(a.rosso, b.rosso) &&
         same(a.verde, b.verde) && same(a.blu, b.blu);
}

class PassThroughKernel : public ::testing::TestWithParam<Scene> {
 protected:
  void prepare(Form1State& form, FakeWindow& window) {
    const Scene& s = GetParam();
    form.var.sinistra = s.sinistra;
    form.var.alto = s.alto;
    form.var.lato = s.lato;
    form.var.maxiter = s.maxiter;
    form.var.rosso = 1, form.var.verde = 2, form.var.blu = 3;
    window.colour = s.colour;
    window.aspect = s.aspect;
  }
  testing::ScratchDir dir;
};

TEST_P(PassThroughKernel, ViewPassMatchesThePointByPointPass) {
  FakeWindow referenceWindow;
  Form1State reference(referenceWindow);
  prepare(reference, referenceWindow);
  testing::referenceViewPass(reference);
  const auto referenceFile = readBytes("uffa.bmp");

  for (const PathUnderTest& path : pathsUnderTest()) {
    const TargetInUse inUse(path);
    FakeWindow window;
    Form1State form(window);
    prepare(form, window);
    disegnamandelbrot(form, path.path);
    const std::string& p = path.name;
    EXPECT_EQ(form.Pic1.retainedImage(), reference.Pic1.retainedImage()) << p;
    EXPECT_EQ(form.Pic1.shownImage(), reference.Pic1.shownImage()) << p;
    EXPECT_EQ(form.Pic2.shownImage(), reference.Pic2.shownImage()) << p;
    EXPECT_EQ(form.Pic1.drawingColour(), reference.Pic1.drawingColour()) << p;
    EXPECT_TRUE(bitsEqual(form.var, reference.var)) << p;
    EXPECT_EQ(window.log, referenceWindow.log) << p;
    EXPECT_EQ(readBytes("uffa.bmp"), referenceFile) << p;
  }
}

TEST_P(PassThroughKernel, EnlargedPassMatchesThePointByPointPass) {
  FakeWindow referenceWindow;
  Form1State reference(referenceWindow);
  prepare(reference, referenceWindow);
  testing::referenceEnlargedPass(reference);

  for (const PathUnderTest& path : pathsUnderTest()) {
    const TargetInUse inUse(path);
    FakeWindow window;
    Form1State form(window);
    prepare(form, window);
    Cmdespandi_Click(form, path.path);
    const std::string& p = path.name;
    EXPECT_EQ(form.Picesp.shownImage(), reference.Picesp.shownImage()) << p;
    EXPECT_TRUE(bitsEqual(form.var, reference.var)) << p;
    EXPECT_EQ(window.log, referenceWindow.log) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, PassThroughKernel,
    ::testing::Values(Scene{"WholeSetRed3D", -2, -2, 4, 150, kNessuno, -1},
                      Scene{"WholeSetGold2D", -2, -2, 4, 150, kOro, 0},
                      Scene{"SeahorseValley", -0.7764f, -0.1445f, 0.02f, 400, kVerdeAcqua, 1},
                      Scene{"InsideTheSet", -0.5f, -0.25f, 0.5f, 90, kGiallo, 0},
                      Scene{"DeepOnTheFloatGrid", -0.75f, 0.1f, 1e-6f, 300, kBiancoENero, 1},
                      // A quarter of its columns round to the real part of the one before.
                      Scene{"SomeColumnsAlike", -0.74364f, 0.13182f, 1e-5f, 200, kVerdeAcqua, 0},
                      Scene{"FarOutside", 1e6f, 1e6f, 1e30f, 30, kViola, -1},
                      Scene{"InfiniteSide", -2, -2, std::numeric_limits<float>::infinity(), 30, kBlu, 1},
                      Scene{"CollapsedToAPoint", -0.1f, 0.65f, 0, 60, kVerde, 1},
                      // Below the main cardioid, three points escape, all on the top
                      // row: the last one is a column's row 0.
                      Scene{"LastEscapeOnTheTopRow", -0.066307202f, -0.646585941f, 0.0224241409f, 30, kRosso, 1},
                      // Long limits, where points inside stop early: the junction near
                      // -0.75 (orbits that settle on cycles) and the main cardioid
                      // (proven from their first value).
                      Scene{"JunctionAtALongLimit", -0.923766851f, -0.1704036f, 0.358744383f, 1380, kRosso, 1},
                      Scene{"CardioidAtALongLimit", -0.5f, -0.25f, 0.5f, 970, kGiallo, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The program's pass on every kernel path draws, leaves and writes what the
// plain transcription of the pass gives.
class AgainstThePlainPass : public PassThroughKernel {};

TEST_P(AgainstThePlainPass, PanelsFileAndWorkingValues) {
  const Scene& scene = GetParam();
  testing::plain::State expected;
  expected.sinistra = scene.sinistra;
  expected.alto = scene.alto;
  expected.lato = scene.lato;
  expected.maxiter = scene.maxiter;
  expected.rosso = 1, expected.verde = 2, expected.blu = 3;
  const std::vector<uint32_t> picture = testing::plain::viewPass(expected, 223, scene.colour, scene.aspect);
  const std::vector<unsigned char> file = testing::plain::bitmap(picture, 223, 223);

  for (const PathUnderTest& path : pathsUnderTest()) {
    const TargetInUse inUse(path);
    SCOPED_TRACE(path.name);
    FakeWindow window;
    Form1State form(window);
    prepare(form, window);
    disegnamandelbrot(form, path.path);

    EXPECT_EQ(form.Pic1.retainedImage().pixels, picture);
    EXPECT_EQ(form.Pic1.shownImage().pixels, picture);
    EXPECT_EQ(form.Pic2.shownImage().pixels, picture);
    EXPECT_EQ(readBytes("uffa.bmp"), file);
    EXPECT_EQ(form.Pic1.drawingColour(), expected.mark);
    const Variabili& v = form.var;
    EXPECT_EQ(v.maxiter, expected.maxiter);
    EXPECT_EQ(v.misura, expected.misura);
    EXPECT_EQ(v.aspetto, expected.aspetto);
    EXPECT_EQ(v.cx, expected.cx);
    EXPECT_EQ(v.cy, expected.cy);
    EXPECT_EQ(v.zx, expected.zx);
    EXPECT_EQ(v.zy, expected.zy);
    EXPECT_EQ(v.conta, expected.conta);
    EXPECT_EQ(v.modulo, expected.modulo);
    EXPECT_EQ(v.rosso, expected.rosso);
    EXPECT_EQ(v.verde, expected.verde);
    EXPECT_EQ(v.blu, expected.blu);
  }
}

// Views whose colour values stay within 16 bits: the whole set, two zoomed
// views whose sides are not powers of two, and a view inside the set, which
// leaves the channels and the mark colour alone.
INSTANTIATE_TEST_SUITE_P(
    Views, AgainstThePlainPass,
    ::testing::Values(Scene{"WholeSetNothingChosen", -2, -2, 4, 150, kNessuno, -1},
                      Scene{"WholeSetGold2D", -2, -2, 4, 150, kOro, 0},
                      Scene{"ZoomedAquaGreen3D", -1.1031390f, -0.9237669f, 0.8968610f, 180, kVerdeAcqua, 1},
                      Scene{"SeahorseValleyGreys2D", -0.7764f, -0.1445f, 0.0213f, 300, kBiancoENero, 0},
                      Scene{"InsideTheSetViolet", -0.5f, -0.25f, 0.3f, 60, kViola, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// Deep in, every column of a pass rounds to one real part, so the last
// column of a view pass and the first of the next pass are the same floats;
// the next pass has its own rows and limit, and must iterate its first
// column whatever the buffers hold from before.
TEST(PassesInARow, TheNextPassIteratesItsFirstColumnAnew) {
  testing::ScratchDir dir;
  for (const PathUnderTest& path : pathsUnderTest()) {
    const TargetInUse inUse(path);
    const auto atTheView = [](Form1State& form) {
      form.var.sinistra = -0.75f;
      form.var.alto = 0.1f;
      form.var.lato = 1e-8f;
      form.var.maxiter = 300;
    };
    FakeWindow window;
    Form1State afterAView(window);
    atTheView(afterAView);
    disegnamandelbrot(afterAView, path.path);
    Cmdespandi_Click(afterAView, path.path);

    FakeWindow freshWindow;
    Form1State fresh(freshWindow);
    atTheView(fresh);
    fresh.var.maxiter = afterAView.var.maxiter;
    Cmdespandi_Click(fresh, path.path);
    EXPECT_EQ(afterAView.Picesp.shownImage(), fresh.Picesp.shownImage()) << path.name;
  }
}

}  // namespace
}  // namespace esplora
