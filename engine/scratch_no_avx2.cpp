// Scratch, off x86-64 only: the AVX2 entry points exist so that the engine
// and its tests link; kernelPathAvailable(kAvx2) is false, so none runs.
#include <cstdlib>

#include "engine/first_value_proof.h"
#include "engine/kernel.h"

namespace esplora {

int provenFirstValuesAvx2(const float*, const float*, int, int*) { std::abort(); }

namespace detail {
int iteratePointsAvx2(const float*, const float*, int, int32_t, double, InsideModulus, bool, int32_t*, float*) {
  std::abort();
}
}  // namespace detail

}  // namespace esplora
