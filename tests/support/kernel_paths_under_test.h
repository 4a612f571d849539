// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/kernel.h"

namespace esplora {

// A vector target the kernel is built for and this processor runs, and the
// path that runs it while a TargetInUse for it lives.
struct PathUnderTest {
  std::string name;
  KernelPath path;
  int64_t target;
};

// Every vector target this processor runs, as kBest restricted to it: none
// is reported missing, since only what runs here is listed.
inline std::vector<PathUnderTest> vectorPathsUnderTest() {
  std::vector<PathUnderTest> paths;
  for (const int64_t target : kernelTargets()) paths.push_back({kernelTargetName(target), KernelPath::kBest, target});
  return paths;
}

// The same, and the scalar loop first.
inline std::vector<PathUnderTest> pathsUnderTest() {
  std::vector<PathUnderTest> paths = {{"scalar", KernelPath::kScalar, 0}};
  for (const PathUnderTest& path : vectorPathsUnderTest()) paths.push_back(path);
  return paths;
}

// Makes kBest run the path's target while it lives.
class TargetInUse {
 public:
  explicit TargetInUse(const PathUnderTest& path) { useKernelTarget(path.target); }
  ~TargetInUse() { useKernelTarget(0); }
  TargetInUse(const TargetInUse&) = delete;
  TargetInUse& operator=(const TargetInUse&) = delete;
};

}  // namespace esplora
