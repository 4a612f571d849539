// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/coloremandelbrot.h"
#include "engine/kernel.h"
#include "render/disegnamandelbrot.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

class NoWindow : public WindowControls {
 public:
  int16_t colourListIndex() const override { return kOro; }
  int16_t aspectListIndex() const override { return 0; }
  void setWaitNoticeVisible(bool) override {}
  void repaintNow() override {}
};

TEST(LongSession, TheLimitCarriesOnPastSixteenBits) {
  testing::ScratchDir dir;
  NoWindow window;
  Form1State form(window, PanelSizes{8, 8, 8});  // small panels: 81 points a pass, some inside the set
  form.var.sinistra = kStartSinistra;
  form.var.alto = kStartAlto;
  form.var.lato = kStartLato;
  form.var.maxiter = 30;
  for (int pass = 1; pass <= 1100; ++pass) disegnamandelbrot(form);
  EXPECT_EQ(form.var.maxiter, 30 + 1100 * 30);
  EXPECT_GT(form.var.maxiter, 32767);
  EXPECT_EQ(form.Pic1.retainedImage().at(4, 4), kNero) << "c = 0 stays inside";

  // A point inside takes every one of the 33030 steps.
  const float zero = 0;
  int32_t conta = 0;
  float modulo = 1;
  iteratePoints(KernelPath::kBest, &zero, &zero, 1, form.var.maxiter, InsideModulus::kExact, &conta, &modulo);
  EXPECT_EQ(conta, 33030);
  EXPECT_EQ(indice2D(conta), 16 * (33030 % 8) + 1);
}

#if !defined(__SANITIZE_ADDRESS__)
// Heap in use, the large blocks glibc maps on their own included.
size_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

TEST(LongSession, AThousandPassesUseNoMoreMemory) {
  testing::ScratchDir dir;
  NoWindow window;
  Form1State form(window);
  form.var.sinistra = 3;  // outside the set: quick passes
  form.var.alto = 3;
  form.var.lato = 1;
  for (int pass = 0; pass < 10; ++pass) disegnamandelbrot(form);
  const size_t before = heapInUse();
  for (int pass = 0; pass < 1000; ++pass) disegnamandelbrot(form);
  const size_t after = heapInUse();
  EXPECT_EQ(after, before);
  RecordProperty("heap_bytes_in_use", std::to_string(after));
}
#endif

}  // namespace
}  // namespace esplora
