/*
 * Draws each of five views with the program's render pass on three kernel paths and compares the
 * results exactly, with no tolerance, against one plain pass. The expected picture, bitmap bytes
 * and end state are worked out once per scene, before the paths run. Each path then starts from a
 * new form given the same inputs. The bitmap is read back by its relative name, so the fixture's
 * scratch directory has to be current throughout.
 */
#include <gtest/gtest.h>

#include "render/disegnamandelbrot.h"
#include "support/fake_window.h"
#include "support/plain_view_pass.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

using testing::readBytes;

struct Scene {
  const char* name;
  float sinistra, alto, lato;
  int32_t maxiter;  // before the pass adds 30
  // Indexes as the two lists report them, with -1 for nothing chosen. Aspect 0 colours by step
  // count; 1 and -1 both colour by modulus.
  int16_t colour, aspect;
};

class AgainstThePlainPass : public ::testing::TestWithParam<Scene> {
 protected:
  testing::ScratchDir dir;
};

// The program's pass on every kernel path draws, leaves and writes what the
// plain transcription of the pass gives.
TEST_P(AgainstThePlainPass, PanelsFileAndWorkingValues) {
  const Scene& scene = GetParam();
  testing::plain::State expected;
  expected.sinistra = scene.sinistra;
  expected.alto = scene.alto;
  expected.lato = scene.lato;
  expected.maxiter = scene.maxiter;
  // Distinct values other than zero, so that channels left alone can be told from channels a
  // scheme has set to 0.
  expected.rosso = 1, expected.verde = 2, expected.blu = 3;
  // Changes expected in place: a maxiter of 150 becomes 180, and the last point's values stay
  // behind. That point is i = j = 223, just outside the panel; for the whole set it is 2+2i, which
  // escapes after one step with modulus sqrt(8).
  const std::vector<uint32_t> picture = testing::plain::viewPass(expected, 223, scene.colour, scene.aspect);
  const std::vector<unsigned char> file = testing::plain::bitmap(picture, 223, 223);

  for (KernelPath path : {KernelPath::kScalar, KernelPath::kPortable, KernelPath::kAvx2}) {
    // Skipping leaves the whole test body, so the path that may be unavailable comes last, after
    // the others have been compared.
    if (!kernelPathAvailable(path)) GTEST_SKIP() << "no AVX2 on this processor: its path is not checked";
    SCOPED_TRACE(static_cast<int>(path));
    testing::FakeWindow window;
    window.colour = scene.colour;
    window.aspect = scene.aspect;
    Form1State form(window);
    form.var.sinistra = scene.sinistra;
    form.var.alto = scene.alto;
    form.var.lato = scene.lato;
    form.var.maxiter = scene.maxiter;
    form.var.rosso = 1, form.var.verde = 2, form.var.blu = 3;
    disegnamandelbrot(form, path);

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

// The whole set, two zoomed views whose sides are not powers of two, and a
// view inside the set, which leaves the channels and the mark colour alone.
INSTANTIATE_TEST_SUITE_P(Views, AgainstThePlainPass,
                         ::testing::Values(Scene{"WholeSetNothingChosen", -2, -2, 4, 150, -1, -1},
                                           Scene{"WholeSetGold2D", -2, -2, 4, 150, 5, 0},
                                           Scene{"ZoomedAquaGreen3D", -1.1031390f, -0.9237669f, 0.8968610f, 180, 6, 1},
                                           Scene{"SeahorseValleyGreys2D", -0.7764f, -0.1445f, 0.0213f, 300, 7, 0},
                                           Scene{"InsideTheSetViolet", -0.5f, -0.25f, 0.3f, 60, 3, 1}),
                         [](const auto& scene) { return std::string(scene.param.name); });

}  // namespace
}  // namespace esplora
