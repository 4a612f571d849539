// SPDX-License-Identifier: GPL-3.0-or-later
// The passes and the kernel, each on the plain transcription of the escape
// loop ("calcolapunto") and on every target of the vector kernel this processor
// runs (named after it: "AVX2", "SSSE3", ...), in one run, so that their
// ratios are measured on the same machine at the same moment.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kernel.h"
#include "engine/mappa.h"
#include "engine/variabili.h"
#include "reference/view_passes.h"
#include "render/bitmap_file.h"
#include "render/disegnamandelbrot.h"
#include "render/espandi.h"
#include "render/point_sweep.h"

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
  const char* name;
  float sinistra, alto, lato;
  int32_t maxiter;
  int size = 223;  // the view panel's interior height
};

// Views people explore, 224 x 224 points as the view pass draws them. The
// last four are kept to show that no view gets slower.
const View kViews[] = {
    {"inside_1000", -0.5f, -0.25f, 0.5f, 1000},
    {"inside_10000", -0.5f, -0.25f, 0.5f, 10000},
    {"junction_1410", -0.923766851f, -0.1704036f, 0.358744383f, 1410},
    {"valley_2000", -0.7436f, 0.1318f, 0.001f, 2000},
    {"edge_1000", -0.7583f, -0.0868f, 0.02f, 1000},
    {"seahorse_430", -0.78f, 0.08f, 0.05f, 430},
    {"deep_330", -0.75f, 0.1f, 1e-6f, 330},
    {"spiral_2030", -0.74364f, 0.13182f, 1e-5f, 2030},
    {"antenna_1030", -1.95f, -0.025f, 0.05f, 1030},
};

constexpr View kStartView{"start", -2, -2, 4, 180};
constexpr View kEnlargedView{"enlarged", -2, -2, 4, 255, 373};

// The points of a pass over the view, column by column, mapped as the
// passes map them.
void pointsOf(const View& view, std::vector<float>& cx, std::vector<float>& cy) {
  Variabili v;
  v.sinistra = view.sinistra;
  v.alto = view.alto;
  v.lato = view.lato;
  v.misura = static_cast<float>(view.size);
  cx.clear();
  cy.clear();
  for (int i = 0; i <= view.size; ++i) {
    mapColumn(v, i);
    for (int j = 0; j <= view.size; ++j) {
      mapRow(v, j);
      cx.push_back(v.cx);
      cy.push_back(v.cy);
    }
  }
}

// Steps the exact escape loop takes over the whole view.
double stepsOf(const View& view) {
  std::vector<float> cx, cy;
  pointsOf(view, cx, cy);
  std::vector<int32_t> conta(cx.size());
  std::vector<float> modulo(cx.size());
  iteratePoints(KernelPath::kScalar, cx.data(), cy.data(), static_cast<int>(cx.size()), view.maxiter,
                InsideModulus::kExact, conta.data(), modulo.data());
  double steps = 0;
  for (int32_t c : conta) steps += c;
  return steps;
}

void countSteps(benchmark::State& state, const View& view) {
  state.counters["point_iterations"] =
      benchmark::Counter(stepsOf(view) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The kernel as the view pass calls it: the view column by column, a whole
// column a batch, and a column of the same real part as the one before
// given that one's results. The vector kernel's rows also count its
// bookings a view.
void viewKernel(benchmark::State& state, const View& view, KernelPath path) {
  std::vector<float> cx, cy;
  pointsOf(view, cx, cy);
  std::vector<int32_t> conta(cx.size());
  std::vector<float> modulo(cx.size());
  const int rows = view.size + 1;
  const long long bookings = kernelBookings();
  for (auto _ : state) {
    ColumnIteration iterate;
    for (int i = 0; i < rows; ++i) {
      const int at = i * rows;
      if (i > 0 && sameBits(cx[at], cx[at - rows])) {
        std::copy_n(conta.data() + at - rows, rows, conta.data() + at);
        std::copy_n(modulo.data() + at - rows, rows, modulo.data() + at);
        continue;
      }
      iterate(path, cx.data() + at, cy.data() + at, rows, view.maxiter, conta.data() + at, modulo.data() + at);
    }
    benchmark::DoNotOptimize(conta.data());
    benchmark::ClobberMemory();
  }
  if (path == KernelPath::kBest)
    state.counters["bookings"] =
        benchmark::Counter(static_cast<double>(kernelBookings() - bookings), benchmark::Counter::kAvgIterations);
  countSteps(state, view);
}

void viewPass(benchmark::State& state, KernelPath path) {
  NoWindow window;
  Form1State form(window);
  for (auto _ : state) Command1_Click(form, path);  // the whole set at 180, uffa.bmp included
  countSteps(state, kStartView);
}

void literalViewPass(benchmark::State& state) {
  NoWindow window;
  Form1State form(window);
  for (auto _ : state) {
    // "Mandelbrot" resets the view and the limit, then runs the pass.
    form.var.lato = kStartLato;
    form.var.sinistra = kStartSinistra;
    form.var.alto = kStartAlto;
    form.var.maxiter = 150;
    testing::referenceViewPass(form);
  }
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

// What every view pass spends on uffa.bmp, whichever kernel it uses.
void bitmapWrite(benchmark::State& state) {
  NoWindow window;
  Form1State form(window);
  Command1_Click(form);
  for (auto _ : state) writeBitmap(kPictureFile, form.Pic1.retainedImage(), form.buffers.bitmap);
}

// A way to run a benchmark: the scalar loop, or the vector kernel on one
// target, which the benchmark holds while it runs.
struct Variant {
  std::string name;
  KernelPath path;
  int64_t target;
};

std::vector<Variant> variants() {
  std::vector<Variant> all = {{"calcolapunto", KernelPath::kScalar, 0}};
  for (const int64_t target : kernelTargets()) all.push_back({kernelTargetName(target), KernelPath::kBest, target});
  return all;
}

template <typename Run, typename... Args>
void registerOn(const std::string& name, Run run, const Variant& variant, Args... args) {
  benchmark::RegisterBenchmark((name + "/" + variant.name).c_str(), [=](benchmark::State& state) {
    useKernelTarget(variant.target);
    run(state, args..., variant.path);
    useKernelTarget(0);
  })->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace esplora

int main(int argc, char** argv) {
  using namespace esplora;
  // Every view pass writes uffa.bmp: keep it out of the caller's directory.
  std::string dir = (std::filesystem::temp_directory_path() / "esplora-bench-XXXXXX").string();
  if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) return 1;

  benchmark::AddCustomContext("best_target", kernelTargetName(kernelTarget()));
  const std::vector<Variant> ways = variants();
  for (const View& view : kViews)
    for (const Variant& variant : ways) registerOn(std::string("view_kernel/") + view.name, viewKernel, variant, view);
  benchmark::RegisterBenchmark("view_pass/literal", literalViewPass)->Unit(benchmark::kMillisecond);
  for (const Variant& variant : ways) registerOn("view_pass", viewPass, variant);
  for (const Variant& variant : ways) registerOn("enlarged_pass", enlargedPass, variant);
  benchmark::RegisterBenchmark("bitmap_write", bitmapWrite)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
