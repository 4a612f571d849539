// The passes and the kernel, each on the plain transcription of the escape
// loop ("scalar"), on the fastest kernel path here ("fast") and on the
// portable path ("portable"), in one run, so that their ratios are measured
// on the same machine at the same moment.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kernel.h"
#include "render/bitmap_file.h"
#include "render/disegnamandelbrot.h"
#include "render/espandi.h"

namespace esplora {
namespace {

class NoWindow : public WindowControls {
 public:
  int16_t colourListIndex() const override { return -1; }
  int16_t aspectListIndex() const override { return -1; }
  void setWaitNoticeVisible(bool) override {}
  void repaintNow() override {}
};

struct View {
  float sinistra, alto, lato;
  int size;
  int32_t maxiter;
};

constexpr View kStartView{-2, -2, 4, 223, 180};
constexpr View kEnlargedView{-2, -2, 4, 373, 255};
constexpr View kInteriorView{-0.5f, -0.25f, 0.5f, 223, 1000};

// The points of a pass over the view, column by column.
void pointsOf(const View& view, std::vector<float>& cx, std::vector<float>& cy) {
  cx.clear();
  cy.clear();
  for (int i = 0; i <= view.size; ++i)
    for (int j = 0; j <= view.size; ++j) {
      cx.push_back(view.sinistra + (static_cast<float>(i) * view.lato) / static_cast<float>(view.size));
      cy.push_back(view.alto + (static_cast<float>(j) * view.lato) / static_cast<float>(view.size));
    }
}

// Steps the escape loop takes over the whole view.
double stepsOf(const View& view) {
  std::vector<float> cx, cy;
  pointsOf(view, cx, cy);
  std::vector<int32_t> conta(cx.size());
  std::vector<float> modulo(cx.size());
  iteratePoints(KernelPath::kScalar, cx.data(), cy.data(), static_cast<int>(cx.size()), view.maxiter,
                conta.data(), modulo.data());
  double steps = 0;
  for (int32_t c : conta) steps += c;
  return steps;
}

void countSteps(benchmark::State& state, const View& view) {
  state.counters["point_iterations"] =
      benchmark::Counter(stepsOf(view) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void viewPass(benchmark::State& state, KernelPath path) {
  NoWindow window;
  Form1State form(window);
  for (auto _ : state) Command1_Click(form, path);  // the whole set at 180, uffa.bmp included
  countSteps(state, kStartView);
}

void enlargedPass(benchmark::State& state, KernelPath path) {
  NoWindow window;
  Form1State form(window);
  form.var.sinistra = kEnlargedView.sinistra;
  form.var.alto = kEnlargedView.alto;
  form.var.lato = kEnlargedView.lato;
  for (auto _ : state) Cmdespandi_Click(form, path);
  countSteps(state, kEnlargedView);
}

void interiorKernel(benchmark::State& state, KernelPath path) {
  std::vector<float> cx, cy;
  pointsOf(kInteriorView, cx, cy);
  std::vector<int32_t> conta(cx.size());
  std::vector<float> modulo(cx.size());
  for (auto _ : state) {
    iteratePoints(path, cx.data(), cy.data(), static_cast<int>(cx.size()), kInteriorView.maxiter,
                  conta.data(), modulo.data());
    benchmark::DoNotOptimize(conta.data());
    benchmark::ClobberMemory();
  }
  countSteps(state, kInteriorView);
}

// What every view pass spends on uffa.bmp, whichever kernel it uses.
void bitmapWrite(benchmark::State& state) {
  NoWindow window;
  Form1State form(window);
  Command1_Click(form);
  for (auto _ : state) writeBitmap(kPictureFile, form.Pic1.retainedImage(), form.buffers.bitmap);
}

const char* pathName(KernelPath path) {
  switch (path) {
    case KernelPath::kAvx2: return "avx2";
    case KernelPath::kPortable: return "portable";
    case KernelPath::kScalar: break;
  }
  return "scalar";
}

}  // namespace
}  // namespace esplora

int main(int argc, char** argv) {
  using namespace esplora;
  // Every view pass writes uffa.bmp: keep it out of the caller's directory.
  std::string dir = (std::filesystem::temp_directory_path() / "esplora-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) return 1;

  benchmark::AddCustomContext("fast_kernel_path", pathName(fastestKernelPath()));
  for (auto [name, run] : {std::pair{"view_pass", viewPass}, {"enlarged_pass", enlargedPass},
                           {"interior_kernel", interiorKernel}}) {
    for (auto [variant, path] : {std::pair{"scalar", KernelPath::kScalar}, {"fast", fastestKernelPath()},
                                 {"portable", KernelPath::kPortable}})
      benchmark::RegisterBenchmark((std::string(name) + "/" + variant).c_str(), run, path)
          ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("bitmap_write", bitmapWrite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
