// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <vector>

#include "support/pixels.h"
#include "support/shown_form1.h"
#include "ui/face_button.h"

namespace esplora {
namespace {

using testing::inkBox;
using testing::mostCommonColour;

const QColor kFace(255, 224, 192);
const QColor kOrange(255, 128, 0);

class Looks : public testing::ShownForm1 {
 protected:
  std::vector<QPushButton*> buttons() const { return {form->Command1, form->CmdIngrandisci, form->Cmdespandi}; }
};

QImage shot(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Inside the 2-pixel 3-D edge.
QRect faceOf(const QImage& button) { return button.rect().adjusted(2, 2, -2, -2); }

bool hasPixel(const QImage& image, const QRect& area, QColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (QColor::fromRgb(image.pixel(x, y)) == colour) return true;
  return false;
}

// Lightness of the outer edge on the left and on the right, half-way down.
std::pair<int, int> leftAndRightEdge(const QImage& button) {
  const int y = button.height() / 2;
  return {QColor::fromRgb(button.pixel(0, y)).lightness(),
          QColor::fromRgb(button.pixel(button.width() - 1, y)).lightness()};
}

TEST_F(Looks, ButtonFacesShowTheirColourInsideARaisedEdge) {
  const QColor captionColour = QApplication::palette().color(QPalette::ButtonText);
  for (QPushButton* button : buttons()) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QImage image = shot(button);
    const auto [colour, share] = mostCommonColour(image, faceOf(image));
    EXPECT_EQ(colour, kFace);
    EXPECT_GT(share, 0.7) << "the caption is all that covers the face";
    const auto [left, right] = leftAndRightEdge(image);
    EXPECT_GT(left, right) << "light from the top left";
    EXPECT_TRUE(hasPixel(image, faceOf(image), captionColour)) << "caption in the system's text colour";
  }
}

TEST_F(Looks, APressedButtonIsSunkenWithItsCaptionMovedDownAndRight) {
  for (QPushButton* button : buttons()) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QImage atRest = shot(button);
    QTest::mousePress(button, Qt::LeftButton);
    ASSERT_TRUE(button->isDown());
    const QImage pressed = shot(button);
    // Let go outside the button: no click, no render.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-10, -10));
    ASSERT_FALSE(button->isDown());

    const auto [colour, share] = mostCommonColour(pressed, faceOf(pressed));
    EXPECT_EQ(colour, kFace);
    EXPECT_GT(share, 0.7);
    const auto [left, right] = leftAndRightEdge(pressed);
    EXPECT_LT(left, right) << "shadow on the top left";
    // Inside the dotted mark of the focus, which the press gave the button.
    const QRect inside = atRest.rect().adjusted(5, 5, -5, -5);
    const QRect captionAtRest = inkBox(atRest.copy(inside), kFace);
    const QRect captionPressed = inkBox(pressed.copy(inside), kFace);
    EXPECT_EQ(captionPressed, captionAtRest.translated(1, 1));
  }
}

// The face and caption take the button's colours, not the window's: the
// window here shares the buttons' face colour, and Fusion's own palette has
// the two equal, but a desktop theme's palette may not.
TEST(FaceButtonColours, TheFaceAndCaptionTakeTheButtonsColoursNotTheWindows) {
  const QColor window(40, 90, 160), windowText(250, 250, 0), buttonText(0, 0, 0);
  QWidget parent;
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Button, kFace);
  palette.setColor(QPalette::ButtonText, buttonText);
  parent.setPalette(palette);
  FaceButton button(QStringLiteral("Espandi"), &parent);
  button.resize(120, 30);
  const QImage image = shot(&button);
  const auto [colour, share] = mostCommonColour(image, faceOf(image));
  EXPECT_EQ(colour, kFace);
  EXPECT_GT(share, 0.7);
  EXPECT_FALSE(hasPixel(image, faceOf(image), window));
  EXPECT_TRUE(hasPixel(image, faceOf(image), buttonText));
  EXPECT_FALSE(hasPixel(image, faceOf(image), windowText));
}

// How many pixels of `colour` lie on each side (top, bottom, left, right) of
// the rectangle `inset` pixels inside the image's edge, and how long the
// sides are.
struct Ring {
  int on[4] = {};
  int length[4] = {};
};

Ring ringAt(const QImage& image, int inset, QColor colour) {
  const int right = image.width() - 1 - inset;
  const int bottom = image.height() - 1 - inset;
  const auto is = [&](int x, int y) { return QColor::fromRgb(image.pixel(x, y)) == colour; };
  Ring ring;
  for (int x = inset; x <= right; ++x) {
    ring.on[0] += is(x, inset);
    ring.on[1] += is(x, bottom);
  }
  for (int y = inset; y <= bottom; ++y) {
    ring.on[2] += is(inset, y);
    ring.on[3] += is(right, y);
  }
  ring.length[0] = ring.length[1] = right - inset + 1;
  ring.length[2] = ring.length[3] = bottom - inset + 1;
  return ring;
}

TEST_F(Looks, AFocusedButtonShowsADottedMarkInsideItsEdge) {
  const QColor captionColour = QApplication::palette().color(QPalette::ButtonText);
  const char* sides[] = {"top", "bottom", "left", "right"};
  for (QPushButton* button : buttons()) {
    SCOPED_TRACE(button->objectName().toStdString());
    ASSERT_FALSE(button->hasFocus());
    const Ring atRest = ringAt(shot(button), 4, captionColour);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const Ring focused = ringAt(shot(button), 4, captionColour);
    for (int side = 0; side < 4; ++side) {
      EXPECT_EQ(atRest.on[side], 0) << sides[side] << " at rest";
      // Dotted: every few pixels along the whole side.
      EXPECT_GE(focused.on[side], focused.length[side] / 4) << sides[side] << " with the focus";
    }
  }
}

TEST_F(Looks, TheListsArrowButtonKeepsTheSystemsButtonColour) {
  for (ListBox* list : {form->Combo1, form->Combo2}) {
    SCOPED_TRACE(list->objectName().toStdString());
    // A list in the system's colours, the same size, draws the arrow button
    // of the system's button colour.
    QComboBox plain;
    plain.setEditable(true);
    plain.setFont(list->font());
    plain.resize(list->size());
    const QImage image = shot(list);
    const QImage reference = shot(&plain);
    // The arrow button inside the outline, which takes its colour from the
    // window's background.
    const QRect arrow(image.width() - 17, 2, 15, image.height() - 4);
    EXPECT_EQ(image.copy(arrow), reference.copy(arrow));
    // And the field next to it stays orange.
    EXPECT_EQ(mostCommonColour(image, QRect(4, 4, 20, image.height() - 8)).first, kOrange);
  }
}

TEST_F(Looks, TheOpenListIsOrange) {
  form->Combo1->showPopup();
  QAbstractItemView* view = form->Combo1->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  const QImage image = shot(view->viewport());
  EXPECT_EQ(mostCommonColour(image, image.rect()).first, kOrange);
  form->Combo1->hidePopup();
}

// Where the same text lands when drawn from the top of a rectangle the
// label's size, aligned `across`: text placed by its top-left corner.
QRect inkAtTheTop(const QLabel* label, Qt::Alignment across, QColor background) {
  QImage image(label->size(), QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  painter.setFont(label->font());
  painter.setPen(label->palette().color(QPalette::WindowText));
  painter.drawText(image.rect(), static_cast<int>(across | Qt::AlignTop), label->text());
  painter.end();
  return inkBox(image, background);
}

TEST_F(Looks, LabelTextsStartAtTheTopOfTheirLabels) {
  const std::pair<QLabel*, Qt::Alignment> cases[] = {
      {form->Label2, Qt::AlignLeft}, {form->lblsito, Qt::AlignLeft}, {form->LblAvviso, Qt::AlignHCenter}};
  for (const auto& [label, across] : cases) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QImage image = shot(label);
    const QColor background = QColor::fromRgb(image.pixel(image.width() - 1, image.height() - 1));
    const QRect ink = inkBox(image, background);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink, inkAtTheTop(label, across, background));
  }
}

// The field's own picture, without the focus and its cursor.
QImage fieldOf(ListBox* list) { return shot(list->lineEdit()); }

void chooseByKeys(ListBox* list, int index) {
  list->setFocus();
  for (int k = 0; k <= index; ++k) QTest::keyClick(list, Qt::Key_Down);
}

void chooseInTheOpenList(ListBox* list, int index) {
  list->showPopup();
  for (int k = 0; k <= index; ++k) QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
}

TEST_F(Looks, AChosenItemLongerThanItsFieldShowsItsBeginning) {
  for (auto choose : {chooseByKeys, chooseInTheOpenList}) {
    choose(form->Combo1, 1);
    ASSERT_EQ(form->Combo1->currentText(), "Verde");
    form->Pic1->setFocus();
    const QImage verde = fieldOf(form->Combo1);

    form->Combo1->setCurrentIndex(-1);
    choose(form->Combo1, 6);
    ASSERT_EQ(form->Combo1->currentText(), "Verde acqua");
    form->Pic1->setFocus();
    const QImage verdeAcqua = fieldOf(form->Combo1);

    // "Ve" stands where it stands in "Verde", at the field's left.
    const QRect ve(0, 0, QFontMetrics(form->Combo1->font()).horizontalAdvance("Ve") + 2, verde.height());
    EXPECT_EQ(verdeAcqua.copy(ve), verde.copy(ve));
    // and the rest is cut at the right edge: the field is full of text.
    EXPECT_GT(inkBox(verdeAcqua, kOrange).right(), inkBox(verde, kOrange).right());
    form->Combo1->setCurrentIndex(-1);
  }
}

TEST_F(Looks, AMaximiseRequestIsRefused) {
  const QRect before = form->geometry();
  ASSERT_LT(before.width(), form->screen()->availableGeometry().width());
  form->showMaximized();
  QApplication::processEvents();
  EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->geometry(), before);

  form->setWindowState(form->windowState() | Qt::WindowMaximized);
  QApplication::processEvents();
  EXPECT_FALSE(form->isMaximized());
  EXPECT_EQ(form->geometry(), before);
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace esplora
