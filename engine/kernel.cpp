#include "engine/kernel.h"

#include <vector>

#include "engine/calcolapunto.h"
#include "engine/escape_threshold.h"
#include "engine/first_value_proof.h"

namespace esplora {
namespace {

// Each returns how many points looks stopped.
int iterateOnPath(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                  bool looks, int32_t* conta, float* modulo) {
  switch (path) {
    case KernelPath::kAvx2:
      return detail::iteratePointsAvx2(cx, cy, count, maxiter, escapeThreshold(), inside, looks, conta, modulo);
    case KernelPath::kPortable:
      detail::iteratePointsPortable(cx, cy, count, maxiter, escapeThreshold(), conta, modulo);
      return 0;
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
  return 0;
}

// Points inside the main cardioid cost the whole limit, which grows with
// every pass; most of them are proven to stay at a glance instead. The rest
// go to the kernel packed together, so that its lanes stay full.
// A proof costs about as much as two hundred steps of the AVX2 kernel's
// lanes; at the start view's limits (180 and 255) the passes measured
// slower with proofs than without.
constexpr int32_t kProofsPayFrom = 256;

int iterateUnprovenPoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, bool looks,
                          int32_t* conta, float* modulo) {
  if (maxiter < kProofsPayFrom || !mayHoldProvablePoints(cx, count))
    return iterateOnPath(path, cx, cy, count, maxiter, InsideModulus::kBelowTwo, looks, conta, modulo);
  std::vector<int> proven;
  for (int k = 0; k < count; ++k)
    if (maybeProvable(cx[k], cy[k]) && firstValueNeverEscapes(cx[k], cy[k])) proven.push_back(k);
  if (proven.empty())
    return iterateOnPath(path, cx, cy, count, maxiter, InsideModulus::kBelowTwo, looks, conta, modulo);

  std::vector<float> x, y;
  std::vector<int> rest;
  for (int k = 0, p = 0; k < count; ++k) {
    if (p < static_cast<int>(proven.size()) && proven[p] == k) {
      ++p;
      conta[k] = maxiter;
      modulo[k] = 0;
      continue;
    }
    rest.push_back(k);
    x.push_back(cx[k]);
    y.push_back(cy[k]);
  }
  const int n = static_cast<int>(rest.size());
  std::vector<int32_t> c(n);
  std::vector<float> m(n);
  const int stopped =
      iterateOnPath(path, x.data(), y.data(), n, maxiter, InsideModulus::kBelowTwo, looks, c.data(), m.data());
  for (int k = 0; k < n; ++k) conta[rest[k]] = c[k], modulo[rest[k]] = m[k];
  return stopped;
}

int iterate(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
            bool looks, int32_t* conta, float* modulo) {
  // The scalar path stays the plain loop, point for point, whatever `inside` allows.
  if (inside == InsideModulus::kBelowTwo && path != KernelPath::kScalar)
    return iterateUnprovenPoints(path, cx, cy, count, maxiter, looks, conta, modulo);
  return iterateOnPath(path, cx, cy, count, maxiter, inside, looks, conta, modulo);
}

}  // namespace

bool kernelPathAvailable(KernelPath path) {
  if (path == KernelPath::kAvx2) return __builtin_cpu_supports("avx2");
  return true;
}

KernelPath fastestKernelPath() {
  static const KernelPath fastest = kernelPathAvailable(KernelPath::kAvx2) ? KernelPath::kAvx2 : KernelPath::kPortable;
  return fastest;
}

void iteratePoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                   int32_t* conta, float* modulo) {
  iterate(path, cx, cy, count, maxiter, inside, false, conta, modulo);
}

int iteratePointsLookingForCycles(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter,
                                  InsideModulus inside, int32_t* conta, float* modulo) {
  return iterate(path, cx, cy, count, maxiter, inside, true, conta, modulo);
}

}  // namespace esplora
