// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>

#include "render/window_controls.h"
#include "ui/form1_core.h"
#include "ui/guide_controls.h"
#include "ui/list_box.h"
#include "ui/panel_view.h"

namespace esplora {

// The program's one window. It lays out the controls, presents the panels
// and forwards every event to Form1Core, which does the work.
class Form1 : public QWidget, public WindowControls, public GuideControls {
 public:
  Form1(SiteOpener& opener, const std::string& programFolder);
  ~Form1() override;

  Form1Core& core() { return *core_; }

  // Places the window at the centre of its screen.
  void centreOnScreen();

  // WindowControls
  int16_t colourListIndex() const override { return Combo1->selectedIndex(); }
  int16_t aspectListIndex() const override { return Combo2->selectedIndex(); }
  void setWaitNoticeVisible(bool visible) override { LblAvviso->setVisible(visible); }
  void repaintNow() override;

  // GuideControls
  void setGuideText(const std::string& text) override;
  void setLinkColour(Colore colour) override;
  void setLinkBold(bool bold) override;

  // The controls, by their names.
  PanelView* Pic1;
  PanelView* Pic2;
  PanelView* Picesp;
  QPushButton* Command1;
  QPushButton* CmdIngrandisci;
  QPushButton* Cmdespandi;
  ListBox* Combo1;
  ListBox* Combo2;
  QLabel* label1;
  QLabel* Label2;
  QLabel* lblsito;
  QLabel* LblAvviso;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildControls();
  void bindEvents();

  std::unique_ptr<Form1Core> core_;
};

}  // namespace esplora
