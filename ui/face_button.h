// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace esplora {

// A push button in the graphical style: its face is a plain fill of the
// palette's button colour inside a 3-D edge, raised at rest and sunken while
// pressed, with the caption in the button text colour. The styles' own
// buttons paint gradients over the face, which would wash its colour out.
class FaceButton : public QPushButton {
 public:
  FaceButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace esplora
