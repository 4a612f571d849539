// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1_core.h"

#include <utility>

#include "render/disegnamandelbrot.h"
#include "render/espandi.h"
#include "render/start_picture.h"
#include "ui/guide_texts.h"
#include "zoom/calcolazona.h"

namespace esplora {
namespace {

// Passes window events on to the drawing, zoom and guidance code, and holds the state they share.
// The mouse handlers of the view panel write selection_, which CmdIngrandisci_Click later hands
// over together with form_ to move the view and render. The other hover and focus handlers change
// only the guide label and the link's look. Form_Load sets the starting view.
constexpr Colore kLinkPlain = 0x00FF0000;        // (0, 0, 255)
// Red sits in the lowest byte and blue in the third, so 0xFF is red, not blue as in 0xRRGGBB.
constexpr Colore kLinkHighlighted = 0x000000FF;  // (255, 0, 0)

}  // namespace

Form1Core::Form1Core(WindowControls& window, GuideControls& guide, SiteOpener& opener,
                     std::string programFolder, PanelSizes sizes)
    : form_(window, sizes), guide_(guide), opener_(opener), programFolder_(std::move(programFolder)) {
  form_.Pic1.overlay(startPicture());
}

void Form1Core::Form_Load() {
  form_.var.lato = kStartLato;
  form_.var.sinistra = kStartSinistra;
  form_.var.alto = kStartAlto;
  form_.var.maxiter = 30;
}

// The esplora:: prefix is needed: inside the class the bare name finds the member function, which
// takes no arguments.
void Form1Core::Command1_Click() { esplora::Command1_Click(form_); }
void Form1Core::CmdIngrandisci_Click() { esplora::CmdIngrandisci_Click(form_, selection_); }
void Form1Core::Cmdespandi_Click() { esplora::Cmdespandi_Click(form_); }

void Form1Core::pic1_MouseDown(int16_t Button, int16_t Shift, float x, float y) {
  esplora::pic1_MouseDown(form_.Pic1, selection_, Button, Shift, x, y);
}

void Form1Core::pic1_MouseMove(int16_t Button, int16_t, float x, float y) {
  guide_.setGuideText(guida::kPic1);
  dragRubberBand(form_.Pic1, selection_, Button, x, y);
}

void Form1Core::pic1_MouseUp(int16_t Button, int16_t Shift, float x, float y) {
  esplora::pic1_MouseUp(form_.Pic1, selection_, Button, Shift, x, y);
}

void Form1Core::Form_MouseMove() {
  guide_.setGuideText(guida::kGenerale);
  // Moving onto the bare window is what ends the highlight set by lblsito_MouseMove; the other
  // handlers leave the link's look alone.
  guide_.setLinkColour(kLinkPlain);
  guide_.setLinkBold(false);
}

void Form1Core::label1_MouseMove() { guide_.setGuideText(guida::kGenerale); }
void Form1Core::Command1_MouseMove() { guide_.setGuideText(guida::kCommand1); }
void Form1Core::CmdIngrandisci_MouseMove() { guide_.setGuideText(guida::kCmdIngrandisci); }
void Form1Core::Cmdespandi_MouseMove() { guide_.setGuideText(guida::kCmdespandi); }
void Form1Core::Pic2_MouseMove() { guide_.setGuideText(guida::kPic2); }
void Form1Core::Picesp_MouseMove() { guide_.setGuideText(guida::kPicesp); }
void Form1Core::Combo1_GotFocus() { guide_.setGuideText(guida::kCombo1); }
void Form1Core::Combo2_GotFocus() { guide_.setGuideText(guida::kCombo2); }

void Form1Core::lblsito_MouseMove() {
  guide_.setLinkColour(kLinkHighlighted);
  guide_.setLinkBold(true);
}

void Form1Core::lblsito_Click() { opener_.open(siteAddress(), programFolder_); }

}  // namespace esplora
