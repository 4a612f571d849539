#include "engine/kernel.h"

#include "engine/calcolapunto.h"
#include "engine/escape_threshold.h"

namespace esplora {

bool kernelPathAvailable(KernelPath path) {
  if (path == KernelPath::kAvx2) return __builtin_cpu_supports("avx2");
  return true;
}

KernelPath fastestKernelPath() {
  static const KernelPath fastest =
      kernelPathAvailable(KernelPath::kAvx2) ? KernelPath::kAvx2 : KernelPath::kPortable;
  return fastest;
}

void iteratePoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter,
                   int32_t* conta, float* modulo) {
  switch (path) {
    case KernelPath::kAvx2:
      detail::iteratePointsAvx2(cx, cy, count, maxiter, escapeThreshold(), conta, modulo);
      return;
    case KernelPath::kPortable:
      detail::iteratePointsPortable(cx, cy, count, maxiter, escapeThreshold(), conta, modulo);
      return;
    case KernelPath::kScalar:
      break;
  }
  Variabili v;
  v.maxiter = maxiter;
  for (int k = 0; k < count; ++k) {
    v.cx = cx[k];
    v.cy = cy[k];
    calcolapunto(v);
    conta[k] = v.conta;
    modulo[k] = v.modulo;
  }
}

}  // namespace esplora
