// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face_button.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace esplora {
namespace {

constexpr int kEdge = 2;
// The dotted focus mark sits just inside the edge, as on classic buttons.
constexpr int kFocusInset = kEdge + 2;

}  // namespace

FaceButton::FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FaceButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown();
  const QBrush face = palette().button();
  qDrawWinButton(&painter, rect(), palette(), pressed, &face);

  QRect caption = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
  // A pressed caption moves down and right with the face.
  if (pressed) caption.translate(1, 1);
  style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        QPalette::ButtonText);

  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  }
}

}  // namespace esplora
