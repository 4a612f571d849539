#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "render/start_picture.h"
#include "support/fake_guide.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"
#include "ui/form1_core.h"
#include "ui/guide_texts.h"

namespace esplora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using testing::FakeGuide;
using testing::FakeOpener;
using testing::FakeWindow;

constexpr Colore kBlue = 0x00FF0000;
constexpr Colore kRed = 0x000000FF;

class Form1CoreTest : public ::testing::Test {
 protected:
  Form1CoreTest() { core.Form_Load(); }
  testing::ScratchDir dir;
  FakeWindow window;
  FakeGuide guide;
  FakeOpener opener;
  Form1Core core{window, guide, opener, "/opt/esplora"};
};

TEST_F(Form1CoreTest, LoadSetsTheStartViewAndLimit) {
  const Variabili& v = core.state().var;
  EXPECT_EQ(v.sinistra, -2.0f);
  EXPECT_EQ(v.alto, -2.0f);
  EXPECT_EQ(v.lato, 4.0f);
  EXPECT_EQ(v.maxiter, 30);
}

TEST_F(Form1CoreTest, ViewPanelStartsWithTheStartPictureOverItsBackground) {
  const Raster start = startPicture();
  const Raster& shown = core.state().Pic1.shownImage();
  EXPECT_EQ(core.state().Pic1.retainedImage(), shown);
  for (int y = 0; y < 223; ++y)
    for (int x = 0; x < 223; ++x) {
      const Colore expected = x < 220 && y < 220 ? start.at(x, y) : kViewBackground;
      ASSERT_EQ(shown.at(x, y), expected) << x << "," << y;
    }
  EXPECT_EQ(core.state().Pic1.drawingColour(), rgb(128, 128, 128));
}

TEST_F(Form1CoreTest, AZoomStraightAfterStartDrawsWithSixty) {
  core.pic1_MouseDown(1, 0, 10, 10);
  core.pic1_MouseUp(1, 0, 50, 50);
  core.CmdIngrandisci_Click();
  EXPECT_EQ(core.state().var.maxiter, 60);
}

TEST_F(Form1CoreTest, EspandiLeavesTheSquareOnTheViewPanel) {
  core.Command1_Click();
  core.pic1_MouseDown(1, 0, 40, 40);
  core.pic1_MouseUp(1, 0, 90, 70);
  const Raster withSquare = core.state().Pic1.shownImage();
  ASSERT_NE(withSquare, core.state().Pic1.retainedImage());
  core.Cmdespandi_Click();  // refreshes the window
  EXPECT_EQ(core.state().Pic1.shownImage(), withSquare);
}

struct HoverCase {
  const char* name;
  void (Form1Core::*handler)();
  const char* text;
};

class HoverTexts : public Form1CoreTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverTexts, EachControlShowsItsTextAndLeavesTheLinkAlone) {
  guide.linkColour = kRed;
  guide.linkBold = true;
  (core.*GetParam().handler)();
  EXPECT_EQ(guide.text, GetParam().text);
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HoverTexts,
    ::testing::Values(HoverCase{"label1", &Form1Core::label1_MouseMove, guida::kGenerale},
                      HoverCase{"Command1", &Form1Core::Command1_MouseMove, guida::kCommand1},
                      HoverCase{"CmdIngrandisci", &Form1Core::CmdIngrandisci_MouseMove, guida::kCmdIngrandisci},
                      HoverCase{"Cmdespandi", &Form1Core::Cmdespandi_MouseMove, guida::kCmdespandi},
                      HoverCase{"Pic2", &Form1Core::Pic2_MouseMove, guida::kPic2},
                      HoverCase{"Picesp", &Form1Core::Picesp_MouseMove, guida::kPicesp},
                      HoverCase{"Combo1", &Form1Core::Combo1_GotFocus, guida::kCombo1},
                      HoverCase{"Combo2", &Form1Core::Combo2_GotFocus, guida::kCombo2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1CoreTest, TheTextsKeepTheirOwnSpacing) {
  EXPECT_NE(std::string(guida::kStart).find("Mandelbrot, il tutto"), std::string::npos);
  EXPECT_NE(std::string(guida::kGenerale).find("Mandelbrot,il tutto"), std::string::npos);
  EXPECT_NE(std::string(guida::kPicesp).find("a sinistra ."), std::string::npos);
  EXPECT_NE(std::string(guida::kCmdespandi).find("Disegna più in grande"), std::string::npos);
}

TEST_F(Form1CoreTest, TheBareWindowShowsTheGeneralTextThenMakesTheLinkPlain) {
  core.lblsito_MouseMove();
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
  EXPECT_EQ(guide.text, "start") << "the link keeps the guide text";

  guide.log.clear();
  core.Form_MouseMove();
  EXPECT_THAT(guide.log, ElementsAre("text", "colour", "bold"));
  EXPECT_EQ(guide.text, guida::kGenerale);
  EXPECT_EQ(guide.linkColour, kBlue);
  EXPECT_FALSE(guide.linkBold);
}

TEST_F(Form1CoreTest, MovesOverTheViewPanelShowItsTextWhateverTheButtons) {
  for (int16_t buttons : {0, 1, 2, 3, 4}) {
    guide.text.clear();
    core.pic1_MouseMove(buttons, 0, -40, 900);
    EXPECT_EQ(guide.text, guida::kPic1) << buttons;
  }
}

TEST_F(Form1CoreTest, EachLinkClickHandsTheAddressOverOnceAndChangesNothingElse) {
  core.lblsito_MouseMove();
  const std::string text = guide.text;
  core.lblsito_Click();
  core.lblsito_Click();
  EXPECT_THAT(opener.opened, ElementsAre(Pair(siteAddress(), "/opt/esplora"), Pair(siteAddress(), "/opt/esplora")));
  EXPECT_EQ(guide.text, text);
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
}

}  // namespace
}  // namespace esplora
