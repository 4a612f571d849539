// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panel_view.h"

#include <QPainter>

namespace esplora {
namespace {

// Keeps a QImage copy of a panel's shown image and paints it inside the frame. A change marks the
// copy stale and queues an update; the next paint converts the pixels and restarts the timer.
// While a pass keeps the event loop from running, queued updates wait, so a change repaints
// directly once 16 ms have passed.
constexpr int kFrameMs = 16;

}  // namespace

PanelView::PanelView(DrawingPanel& panel, QWidget* parent)
    : QFrame(parent), panel_(panel), image_(panel.size(), panel.size(), QImage::Format_RGB32) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  panel_.setPresenter(this);
  sinceRepaint_.start();
}

// The panel must outlive this view; unregistering keeps it from calling a destroyed one.
PanelView::~PanelView() { panel_.setPresenter(nullptr); }

void PanelView::shownImageChanged() {
  if (!stale_) {
    stale_ = true;
    update();
  }
  if (sinceRepaint_.elapsed() >= kFrameMs && isVisible()) repaint();
}

// With the 2-pixel frame, widget point (12, 7) is panel point (10, 5).
QPointF PanelView::toPanel(QPointF widgetPoint) const { return widgetPoint - contentsRect().topLeft(); }

void PanelView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (stale_) {
    const Raster& shown = panel_.shownImage();
    for (int y = 0; y < shown.height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = 0; x < shown.width; ++x) {
        const Colore c = shown.at(x, y);
        line[x] = qRgb(red(c), green(c), blue(c));
      }
    }
    stale_ = false;
  }
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
  sinceRepaint_.restart();
}

}  // namespace esplora
