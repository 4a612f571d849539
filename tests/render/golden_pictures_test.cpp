// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/coloremandelbrot.h"
#include "render/disegnamandelbrot.h"
#include "support/fake_window.h"
#include "support/kernel_paths_under_test.h"
#include "support/scratch_dir.h"
#include "support/sha256.h"

namespace esplora {
namespace {

using testing::readBytes;
using testing::sha256Hex;

// The digest itself, on the messages FIPS 180 gives with their digests:
// one block, none, two blocks, and many.
TEST(Sha256, StandardTestVectors) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sha256Hex({c.message.begin(), c.message.end()}), c.digest) << c.message.size() << " bytes";
}

// A view as the window holds it before the view pass: its corner, side and
// the limit the pass runs with (the pass raises maxiter by 30 first), or
// the whole set as "Mandelbrot" draws it.
struct View {
  const char* name;
  bool mandelbrotButton;
  float sinistra, alto, lato;
  int32_t limit;
  // uffa.bmp's digest in each scheme and look, from the scalar path.
  const char* oro2D;
  const char* oro3D;
  const char* verdeAcqua2D;
  const char* verdeAcqua3D;
};

void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

class GoldenPictures : public ::testing::TestWithParam<View> {};

// The pictures of each view, in two schemes and both looks.
struct Picture {
  int16_t schema, aspect;
  const char* look;
  const char* digest;
};
std::vector<Picture> picturesOf(const View& view) {
  return {
      {kOro, 0, "Oro 2-D", view.oro2D},
      {kOro, 1, "Oro 3-D", view.oro3D},
      {kVerdeAcqua, 0, "Verde acqua 2-D", view.verdeAcqua2D},
      {kVerdeAcqua, 1, "Verde acqua 3-D", view.verdeAcqua3D},
  };
}

// Draws the pictures one after the other in one window, as a person
// redraws the view after choosing another scheme or look, and holds each
// picture file to its digest.
void expectPictureFiles(const View& view, const std::vector<Picture>& pictures, const PathUnderTest& path) {
  const TargetInUse inUse(path);
  testing::ScratchDir dir;
  testing::FakeWindow window;
  Form1State form(window);
  for (const Picture& picture : pictures) {
    window.colour = picture.schema;
    window.aspect = picture.aspect;
    if (view.mandelbrotButton) {
      Command1_Click(form, path.path);
    } else {
      form.var.sinistra = view.sinistra;
      form.var.alto = view.alto;
      form.var.lato = view.lato;
      form.var.maxiter = view.limit - 30;
      disegnamandelbrot(form, path.path);
    }
    ASSERT_EQ(form.var.maxiter, view.limit);
    EXPECT_EQ(sha256Hex(readBytes(kPictureFile)), picture.digest)
        << view.name << ", " << picture.look << ", on the " << path.name << " path";
  }
}

// The picture file of each view, in two schemes and both looks, is these
// bytes on every processor and every kernel path: on a big-endian one, this
// is what shows the file's byte order.
TEST_P(GoldenPictures, ThePictureFileIsTheseBytesOnEveryKernelPath) {
  for (const PathUnderTest& path : vectorPathsUnderTest())
    expectPictureFiles(GetParam(), picturesOf(GetParam()), path);
}

// The scalar loop, calcolapunto point after point, gives the same first
// picture. It is slow under an emulator, so it draws the first only (the
// colours are the same code on every path, and the kernel paths draw all
// four), and a test of its own: the deepest views' are labelled long.
TEST_P(GoldenPictures, TheScalarLoopDrawsTheFirstInTheseBytes) {
  const std::vector<Picture> first = {picturesOf(GetParam()).front()};
  expectPictureFiles(GetParam(), first, {"scalar", KernelPath::kScalar, 0});
}

// The start view and the deep views the benchmark times.
INSTANTIATE_TEST_SUITE_P(
    Views, GoldenPictures,
    ::testing::Values(
        View{"start", true, kStartSinistra, kStartAlto, kStartLato, 180,
             "7e968a4a1ab5a6c24cecc52221f7fa010addfe72e7757ff29c336cc341b1fd58",
             "00ba284ea64e9335f7aa8dc9e463bc5ee67c835687d2b63842a1a203e6711795",
             "ebda17406bc57f4731dc4a5362ece51ff2f24ac65d1458e582aebc09a9015a73",
             "77139fecb10321f41bd1979079f877036dd520242ff0c482ba52edd85eb485fe"},
        View{"valley_2000", false, -0.7436f, 0.1318f, 0.001f, 2000,
             "fe54b6762a6675a56af5971d6da0c9d6a626bb4a9ac6daec9c0f8b5b65017f32",
             "101fe06c62f9f6634ae9d2c4a55624d6b00074250233ec42c9db4c4564d4560b",
             "b7a87e7213b88535ffb97dd55ad5ed23d6f02613ae7dc557ce17b066d7e48eac",
             "67927366e41e0d9241f49e5e9a4b213368393c0eab48b93e3a6d5fd299d6b84c"},
        View{"spiral_2030", false, -0.74364f, 0.13182f, 1e-5f, 2030,
             "96c7bf5758e6c2e2d755dc83cff571e0ad8ed7e75756282f45797e1587ab87e4",
             "d9e7ca1a79985926841a4984159721bc952b324a13cf5703482ddb8fe5ce62a6",
             "146f8661f880aea683a404e8f8e04c6d8611d475184feecbba6870aa6ab89394",
             "55b9a200835807885f49facb2f3ebf60a13b2a662845e227fb572d852fca9451"},
        View{"antenna_1030", false, -1.95f, -0.025f, 0.05f, 1030,
             "d97b7987173684ce38e30f9ccd7e49489217bb554c7b0a021f7a323ade1e5645",
             "6f7ab9e5956aa2097d0eba03de7ba0706b5b8089a4f9f778de6d273da4c0dca2",
             "c4245714b51330590c26501e3b899c94bf76ecfc87638689cdf756012c8fef8b",
             "6f007497459fa86e54b7ef0a4d539b2d4dfb48f974d261f9ffbf36ddaac37877"},
        // Nothing escapes here: one black picture whatever the scheme and
        // look, which no proof or look may break.
        View{"inside_10000", false, -0.5f, -0.25f, 0.5f, 10000,
             "1b7a899193d24ffadaa7b2e1dbcfcad6f1abe5f75d86e763fbc4d01269ed8d9f",
             "1b7a899193d24ffadaa7b2e1dbcfcad6f1abe5f75d86e763fbc4d01269ed8d9f",
             "1b7a899193d24ffadaa7b2e1dbcfcad6f1abe5f75d86e763fbc4d01269ed8d9f",
             "1b7a899193d24ffadaa7b2e1dbcfcad6f1abe5f75d86e763fbc4d01269ed8d9f"},
        View{"junction_1410", false, -0.923766851f, -0.1704036f, 0.358744383f, 1410,
             "e8becc2b6e2e0c5466218c6a1acca3bd0f6bcb2b1588439cf8097f2fa0bd444a",
             "f52f4df1340f7df0aed05bc537f2a2d8a68b1f93797449c15669dcf7bbc73b75",
             "74529a08a10a95b2e7ebb5381ee67585968a24abba35572a615d5037109fb7d0",
             "bd319219b3bef71b3bf16bbff9a4e6a9417d5b566142c860a0123dc23d050289"}),
    [](const ::testing::TestParamInfo<View>& view) { return std::string(view.param.name); });

}  // namespace
}  // namespace esplora
