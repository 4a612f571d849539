// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1_core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "render/start_picture.h"
#include "support/fake_guide.h"
#include "support/fake_window.h"
#include "support/scratch_dir.h"

namespace esplora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using testing::FakeGuide;
using testing::FakeOpener;
using testing::FakeWindow;

// Exercises Form1Core without a real window: fakes take the place of the window, the guide and the
// opener, and the tests call the event handlers directly, in the order a user's actions would. The
// results are read from the core's state (view, iteration limit, panel pictures) or from what the
// fakes recorded (guide text, link look, opened addresses). The core needs Form_Load before any
// other handler, and the fixture's constructor sees to that.
constexpr Colore kBlue = 0x00FF0000;
// The lowest byte is red and the third is blue, the reverse of the order in Qt's qRgb values.
constexpr Colore kRed = 0x000000FF;

// The guide texts as the user reads them. The general one has no space after
// "Mandelbrot,", unlike the guide label's first text.
constexpr const char* kGeneralText =
    "Questo programma permette di esplorare l'insieme di Mandelbrot,il tutto con molte opzioni riguardanti i colori "
    "e l'aspetto. Per capire bene il funzionamento del programma, passa con il mouse sulle parti che ti interessano "
    "e leggi qui.";
constexpr const char* kViewPanelText =
    "Questo è un insieme di Mandelbrot. Puoi selezionarne una zona e ingrandirla cliccando su 'Ingrandisci "
    "Mandelbrot'.";

class Form1CoreTest : public ::testing::Test {
 protected:
  Form1CoreTest() { core.Form_Load(); }
  testing::ScratchDir dir;
  FakeWindow window;
  FakeGuide guide;
  FakeOpener opener;
  // Declared last because it is built from the fakes above: members are constructed in the order
  // of declaration and destroyed in reverse, so the fakes exist for as long as the core does.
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
      // The start picture is 220 pixels square and the panel 223, so columns and rows 220 to 222
      // show the background: (219, 219) comes from the picture, (220, 0) does not.
      const Colore expected = x < 220 && y < 220 ? start.at(x, y) : kViewBackground;
      ASSERT_EQ(shown.at(x, y), expected) << x << "," << y;
    }
  EXPECT_EQ(core.state().Pic1.drawingColour(), rgb(128, 128, 128));
}

// Form_Load leaves the limit at 30; a zoom with no full drawing before it must raise it to 60.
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
  // Proves that the square lies on the shown picture and not in the retained one; otherwise the
  // comparison after the refresh would pass with no square at all.
  ASSERT_NE(withSquare, core.state().Pic1.retainedImage());
  core.Cmdespandi_Click();  // refreshes the window
  EXPECT_EQ(core.state().Pic1.shownImage(), withSquare);
}

// One row of the hover table. The handler is a pointer to member, so a single test body can call
// each of them, and the name becomes the test's suffix, where GoogleTest accepts letters, digits
// and underscores.
struct HoverCase {
  const char* name;
  void (Form1Core::*handler)();
  const char* text;
};

class HoverTexts : public Form1CoreTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverTexts, EachControlShowsItsTextAndLeavesTheLinkAlone) {
  // The link is lit beforehand, so a handler that put it back to plain blue would be caught.
  guide.linkColour = kRed;
  guide.linkBold = true;
  (core.*GetParam().handler)();
  EXPECT_EQ(guide.text, GetParam().text);
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HoverTexts,
    ::testing::Values(
        HoverCase{"label1", &Form1Core::label1_MouseMove, kGeneralText},
        HoverCase{"Command1", &Form1Core::Command1_MouseMove,
                  "Disegna nella finestra in basso l'insieme di Mandelbrot a grandezza originale e quindi lo copia "
                  "nella finestra in alto. Puoi scegliere il colore e l'aspetto preferito."},
        HoverCase{"CmdIngrandisci", &Form1Core::CmdIngrandisci_MouseMove,
                  "Disegna nella finestra in basso a sinistra l'ingrandimento della zona selezionata dell'insieme di "
                  "Mandelbrot. Quando il disegno è finito, viene copiato nella finestra in alto a sinistra, dove potrà "
                  "essere selezionata e ingrandita un'altra zona. Puoi scegliere il colore e l'aspetto preferito."},
        HoverCase{"Cmdespandi", &Form1Core::Cmdespandi_MouseMove,
                  "Disegna più in grande il contenuto della finestra in basso a sinistra. Poiché la finestra è grande, "
                  "bisogna pazientare un po' prima che il disegno sia finito, quindi è consigliabile cliccare qui solo "
                  "per ingrandire qualcosa di molto bello. Puoi scegliere il colore e l'aspetto preferito."},
        HoverCase{"Pic2", &Form1Core::Pic2_MouseMove,
                  "Se in questa finestra è disegnato un ingrandimento dell'insieme di Mandelbrot, per ingrandirlo "
                  "ulteriormente devi andare sulla finestra sopra a questa."},
        HoverCase{"Picesp", &Form1Core::Picesp_MouseMove,
                  "Cliccando su ESPANDI si ingrandirà, su questa finestra, l'immagine disegnata nella finestra in "
                  "basso a sinistra ."},  // a space before the full stop
        HoverCase{"Combo1", &Form1Core::Combo1_GotFocus, "Imposta il colore dell'insieme di Mandelbrot."},
        HoverCase{"Combo2", &Form1Core::Combo2_GotFocus, "Imposta l'aspetto dell'insieme di Mandelbrot."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Form1CoreTest, TheBareWindowShowsTheGeneralTextThenMakesTheLinkPlain) {
  core.lblsito_MouseMove();
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
  EXPECT_EQ(guide.text, "start") << "the link keeps the guide text";

  // The link's own hover has already written to the log; clearing it leaves the calls of
  // Form_MouseMove, whose order the next check fixes.
  guide.log.clear();
  core.Form_MouseMove();
  EXPECT_THAT(guide.log, ElementsAre("text", "colour", "bold"));
  EXPECT_EQ(guide.text, kGeneralText);
  EXPECT_EQ(guide.linkColour, kBlue);
  EXPECT_FALSE(guide.linkBold);
}

TEST_F(Form1CoreTest, MovesOverTheViewPanelShowItsTextWhateverTheButtons) {
  for (int16_t buttons : {0, 1, 2, 3, 4}) {
    // Emptied on each pass, so a text left by the previous one cannot satisfy the check. The
    // position (-40, 900) lies outside the 223-pixel panel, and the text must come all the same.
    guide.text.clear();
    core.pic1_MouseMove(buttons, 0, -40, 900);
    EXPECT_EQ(guide.text, kViewPanelText) << buttons;
  }
}

TEST_F(Form1CoreTest, EachLinkClickHandsTheAddressOverOnceAndChangesNothingElse) {
  core.lblsito_MouseMove();
  const std::string text = guide.text;
  core.lblsito_Click();
  core.lblsito_Click();
  // ElementsAre demands exactly these two entries, so a click that opened the address twice, or
  // not at all, fails.
  EXPECT_THAT(opener.opened, ElementsAre(Pair(siteAddress(), "/opt/esplora"), Pair(siteAddress(), "/opt/esplora")));
  EXPECT_EQ(guide.text, text);
  EXPECT_EQ(guide.linkColour, kRed);
  EXPECT_TRUE(guide.linkBold);
}

}  // namespace
}  // namespace esplora
