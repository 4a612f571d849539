// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "render/form1_state.h"
#include "ui/guide_controls.h"
#include "ui/site_link.h"
#include "zoom/selezione.h"

namespace esplora {

// The window's behaviour without the toolkit: every event handler of the
// window by its own name. The Qt window forwards its events here.
class Form1Core {
 public:
  Form1Core(WindowControls& window, GuideControls& guide, SiteOpener& opener,
            std::string programFolder, PanelSizes sizes = {});

  Form1State& state() { return form_; }
  const Form1State& state() const { return form_; }

  void Form_Load();

  void Command1_Click();
  void CmdIngrandisci_Click();
  void Cmdespandi_Click();

  void pic1_MouseDown(int16_t Button, int16_t Shift, float x, float y);
  void pic1_MouseMove(int16_t Button, int16_t Shift, float x, float y);
  void pic1_MouseUp(int16_t Button, int16_t Shift, float x, float y);
  const Selezione& selection() const { return selection_; }

  void Form_MouseMove();
  void label1_MouseMove();
  void Command1_MouseMove();
  void CmdIngrandisci_MouseMove();
  void Cmdespandi_MouseMove();
  void Pic2_MouseMove();
  void Picesp_MouseMove();
  void lblsito_MouseMove();
  void Combo1_GotFocus();
  void Combo2_GotFocus();

  void lblsito_Click();

 private:
  Form1State form_;
  Selezione selection_;
  GuideControls& guide_;
  SiteOpener& opener_;
  std::string programFolder_;
};

}  // namespace esplora
