// SPDX-License-Identifier: GPL-3.0-or-later
// One gtest case for each verdict ctest gives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

TEST(Verdict, Passes) { EXPECT_EQ(1 + 1, 2); }
TEST(Verdict, IsSkipped) { GTEST_SKIP() << "nothing to check on this processor"; }
TEST(Verdict, Fails) { EXPECT_EQ(1 + 1, 3); }
TEST(Verdict, Crashes) { std::abort(); }
TEST(Verdict, Hangs) { std::this_thread::sleep_for(std::chrono::seconds(20)); }

// A parameter that gtest prints as its bytes, so that the case's name has
// spaces, as some of the project's own have.
struct Choice {
  int skip;
};
class Each : public ::testing::TestWithParam<Choice> {};
TEST_P(Each, SkipsWhenAsked) {
  if (GetParam().skip) GTEST_SKIP();
}
INSTANTIATE_TEST_SUITE_P(Case, Each, ::testing::Values(Choice{0}, Choice{1}));

}  // namespace
