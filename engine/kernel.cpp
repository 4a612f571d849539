// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/kernel.h"

#include <vector>

#include "engine/calcolapunto.h"
#include "engine/escape_threshold.h"
#include "engine/first_value_proof.h"
#include "engine/lane_kernel.h"

namespace esplora {
namespace {

// Each returns how many points looks stopped.
int iterateOnPath(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                  bool looks, int32_t* conta, float* modulo) {
  if (path != KernelPath::kScalar)
    return detail::iterateLanes(cx, cy, count, maxiter, escapeThreshold(), inside, looks, conta, modulo);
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
// A proof costs about twenty steps of a vector's lanes; from the limit 128 on, both passes of the whole set (the view
// pass at 180, the enlarged one at 255) measured faster with them.
constexpr int32_t kProofsPayFrom = 128;

// The packed points and their results, kept from batch to batch so that a
// pass allocates them once.
struct PackedPoints {
  std::vector<int> proven, rest;
  std::vector<float> cx, cy, modulo;
  std::vector<int32_t> conta;

  void resize(int count) {
    if (static_cast<int>(proven.size()) >= count) return;
    for (auto* v : {&proven, &rest}) v->resize(count);
    for (auto* v : {&cx, &cy, &modulo}) v->resize(count);
    conta.resize(count);
  }
};

int iterateUnprovenPoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, bool looks,
                          int32_t* conta, float* modulo) {
  if (maxiter < kProofsPayFrom || !mayHoldProvablePoints(cx, count))
    return iterateOnPath(path, cx, cy, count, maxiter, InsideModulus::kBelowTwo, looks, conta, modulo);
  thread_local PackedPoints packed;
  packed.resize(count);
  const int proven = provenFirstValues(cx, cy, count, packed.proven.data());
  if (proven == 0) return iterateOnPath(path, cx, cy, count, maxiter, InsideModulus::kBelowTwo, looks, conta, modulo);

  int n = 0;
  for (int k = 0, p = 0; k < count; ++k) {
    if (p < proven && packed.proven[p] == k) {
      ++p;
      conta[k] = maxiter;
      modulo[k] = 0;
      continue;
    }
    packed.rest[n] = k;
    packed.cx[n] = cx[k];
    packed.cy[n] = cy[k];
    ++n;
  }
  const int stopped = iterateOnPath(path, packed.cx.data(), packed.cy.data(), n, maxiter, InsideModulus::kBelowTwo,
                                    looks, packed.conta.data(), packed.modulo.data());
  for (int k = 0; k < n; ++k) conta[packed.rest[k]] = packed.conta[k], modulo[packed.rest[k]] = packed.modulo[k];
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

void iteratePoints(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter, InsideModulus inside,
                   int32_t* conta, float* modulo) {
  iterate(path, cx, cy, count, maxiter, inside, false, conta, modulo);
}

int iteratePointsLookingForCycles(KernelPath path, const float* cx, const float* cy, int count, int32_t maxiter,
                                  InsideModulus inside, int32_t* conta, float* modulo) {
  return iterate(path, cx, cy, count, maxiter, inside, true, conta, modulo);
}

}  // namespace esplora
