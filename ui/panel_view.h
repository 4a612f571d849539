// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>

#include "render/drawing_panel.h"

namespace esplora {

// Shows a drawing panel's shown image inside a 2-pixel sunken border. Its
// screen follows the panel also while a pass holds the thread: a change
// (a column, during a pass) repaints at once when the last repaint is a
// frame old.
class PanelView : public QFrame, public PanelPresenter {
 public:
  PanelView(DrawingPanel& panel, QWidget* parent);
  ~PanelView() override;

  void shownImageChanged() override;

  // Panel coordinates of a point given in widget coordinates.
  QPointF toPanel(QPointF widgetPoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawingPanel& panel_;
  QImage image_;
  bool stale_ = true;
  QElapsedTimer sinceRepaint_;
};

}  // namespace esplora
