#pragma once

#include <vector>

#include "engine/kernel.h"

namespace esplora::testing {

struct PathUnderTest {
  const char* name;
  KernelPath path;
};

// The kernel paths a test of "the same results on every path" runs here:
// the scalar loop first, then every vector path this processor runs, so
// that none is reported skipped where the processor lacks it.
inline std::vector<PathUnderTest> kernelPathsUnderTest() {
  std::vector<PathUnderTest> paths = {{"scalar", KernelPath::kScalar}, {"portable", KernelPath::kPortable}};
  if (kernelPathAvailable(KernelPath::kAvx2)) paths.push_back({"avx2", KernelPath::kAvx2});
  return paths;
}

}  // namespace esplora::testing
