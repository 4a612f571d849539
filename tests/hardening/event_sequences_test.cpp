// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <filesystem>
#include <random>
#include <vector>

#include "support/event_driver.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

using testing::EventDriver;

TEST(EventSequences, EveryEventKindKeepsThePromises) {
  testing::ScratchDir dir;
  EventDriver driver(PanelSizes{31, 31, 47});
  const std::vector<uint8_t> events = EventDriver::everyEventOnce();
  EXPECT_EQ(driver.play(events.data(), events.size()), "");
}

// Sequences a user could hardly make: random events, coordinates anywhere.
TEST(EventSequences, RandomSequencesKeepThePromises) {
  testing::ScratchDir dir;
  EventDriver driver(PanelSizes{31, 31, 47});
  std::mt19937 random(6);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int sequence = 0; sequence < 60; ++sequence) {
    std::vector<uint8_t> data(200 + sequence * 10);
    for (auto& b : data) b = static_cast<uint8_t>(byte(random));
    ASSERT_EQ(driver.play(data.data(), data.size()), "") << "sequence " << sequence;
  }
  EXPECT_GT(driver.events(), 3000);
}

// The driver must be able to tell a broken promise: a uffa.bmp that is not
// the view panel's picture is reported.
TEST(EventSequences, AForeignPictureFileIsReported) {
  testing::ScratchDir dir;
  EventDriver driver(PanelSizes{31, 31, 47});
  const uint8_t mandelbrot[] = {3};
  ASSERT_EQ(driver.play(mandelbrot, 1), "");
  // Turn the next write into a failure: a directory takes the file's name.
  std::filesystem::remove("uffa.bmp");
  std::filesystem::create_directory("uffa.bmp");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(driver.play(mandelbrot, 1), "uffa.bmp is not the picture of the view panel");
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace esplora
