// SPDX-License-Identifier: GPL-3.0-or-later
#include <atomic>

#include "engine/kernel.h"
#include "engine/lane_kernel.h"
#include "hwy/targets.h"

namespace esplora {
namespace {

using detail::kLaneKernelCount;
using detail::kLaneKernels;
using detail::LaneKernel;

// Asked once: Highway asks the processor anew each time, and under a
// hypervisor each question costs microseconds.
bool runsHere(const LaneKernel& kernel) {
  static const int64_t supported = hwy::SupportedTargets();
  return (supported & kernel.target) != 0;
}

// The target a test or the benchmark chose for kBest, or 0.
std::atomic<int64_t> chosenTarget{0};

}  // namespace

// Where each vector path runs: the one place a target is chosen. The table
// is in Highway's order, best first, and its last entry, the portable one,
// runs everywhere. The narrowest path takes the best target of two doubles
// a vector, where there is one.
const LaneKernel& detail::laneKernelFor(KernelPath path) {
  const int64_t chosen = chosenTarget.load(std::memory_order_relaxed);
  const LaneKernel* narrowest = nullptr;
  for (int k = 0; k < kLaneKernelCount; ++k) {
    const LaneKernel& kernel = kLaneKernels[k];
    if (!runsHere(kernel)) continue;
    if (path == KernelPath::kBest && (chosen == 0 || chosen == kernel.target)) return kernel;
    if (!narrowest || (kernel.lanes >= 2 && (narrowest->lanes < 2 || kernel.lanes < narrowest->lanes)))
      narrowest = &kernel;
  }
  return *narrowest;
}

std::vector<int64_t> kernelTargets() {
  std::vector<int64_t> targets;
  for (int k = 0; k < kLaneKernelCount; ++k)
    if (runsHere(kLaneKernels[k])) targets.push_back(kLaneKernels[k].target);
  return targets;
}

const char* kernelTargetName(int64_t target) { return hwy::TargetName(target); }

int kernelTargetLanes(int64_t target) {
  for (int k = 0; k < kLaneKernelCount; ++k)
    if (kLaneKernels[k].target == target) return kLaneKernels[k].lanes;
  return 0;
}

int64_t kernelTargetOf(KernelPath path) { return path == KernelPath::kScalar ? 0 : detail::laneKernelFor(path).target; }

void useKernelTarget(int64_t target) { chosenTarget.store(target, std::memory_order_relaxed); }

}  // namespace esplora
