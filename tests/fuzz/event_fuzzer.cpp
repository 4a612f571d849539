// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any byte string is a sequence of the window's events.
// A broken promise aborts; the sanitizers catch the rest.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/event_driver.h"

namespace {

long long eventsPlayed = 0;

void report() { std::fprintf(stderr, "event_fuzzer: %lld events played\n", eventsPlayed); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every view render writes uffa.bmp: keep it in a folder of its own.
  std::string dir = (std::filesystem::temp_directory_path() / "esplora-fuzz-XXXXXX").string();
  if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) std::abort();
  std::atexit(report);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  esplora::testing::EventDriver driver(esplora::PanelSizes{31, 31, 47});
  const std::string broken = driver.play(data, size);
  eventsPlayed += driver.events();
  if (!broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
