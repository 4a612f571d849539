// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "support/shown_form1.h"
#include "ui/form1.h"
#include "ui/guide_texts.h"

namespace esplora {
namespace {

// Tests the real window from outside: Qt's test functions send it clicks, keys and pointer moves,
// and the results are read from the widgets, from the core's state and from the fake opener. Each
// test gets a newly built window with the focus on Pic1. Hover tests compare label1 with the guide
// texts, which guide() turns from UTF-8 into QString. Picture tests compare what a panel widget
// paints (interiorOf) with the core's raster (imageOf), and event filters record the paints that
// happen while a click is still being handled.
QString guide(const char* text) { return QString::fromUtf8(text); }

class Window : public testing::ShownForm1 {
 protected:
  void hover(QWidget* w, QPoint at = {5, 5}) { QTest::mouseMove(w, at); }
  // Takes a point in the window's own coordinates and sends the move to the window itself, for
  // places where no control lies.
  void hoverForm(QPoint at) { QTest::mouseMove(form.get(), at); }
  QColor linkColour() const { return form->lblsito->palette().color(QPalette::WindowText); }
};

TEST_F(Window, ControlsStandWhereTheLayoutPutsThem) {
  EXPECT_EQ(form->size(), QSize(694, 495));
  const std::pair<QWidget*, QRect> expected[] = {
      {form->Pic1, {0, 0, 227, 227}},         {form->Pic2, {0, 224, 227, 227}},
      {form->Picesp, {232, 0, 377, 377}},     {form->Command1, {616, 0, 73, 33}},
      {form->CmdIngrandisci, {616, 40, 73, 41}}, {form->Combo1, {616, 88, 73, 20}},
      {form->Combo2, {616, 120, 73, 20}},     {form->Cmdespandi, {616, 144, 73, 33}},
      {form->label1, {232, 384, 462, 68}},    {form->Label2, {232, 464, 169, 17}},
      {form->lblsito, {408, 464, 169, 17}},   {form->LblAvviso, {16, 456, 108, 17}},
  };
  for (const auto& [widget, place] : expected) EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString();
  // A 2-pixel border on each side leaves 227 - 4 = 223 and 377 - 4 = 373 pixels. The core's panel
  // must have the same size as the interior, so that one raster pixel is one widget pixel.
  EXPECT_EQ(form->Pic1->contentsRect().size(), QSize(223, 223));
  EXPECT_EQ(form->Pic2->contentsRect().size(), QSize(223, 223));
  EXPECT_EQ(form->Picesp->contentsRect().size(), QSize(373, 373));
  EXPECT_EQ(form->core().state().Picesp.size(), 373);
}

TEST_F(Window, OpensCentredOnTheScreen) {
  const QRect screen = form->screen()->geometry();
  // One pixel of slack allows for rounding: on a screen 1080 high, (1080 - 495) / 2 is 292.5,
  // which integer division makes 292.
  EXPECT_LE(std::abs(form->x() - (screen.width() - 694) / 2), 1);
  EXPECT_LE(std::abs(form->y() - (screen.height() - 495) / 2), 1);
}

TEST_F(Window, FrameHasMinimiseAndCloseButNoMaximise) {
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form->windowTitle().toStdString(), windowCaption());
  EXPECT_FALSE(form->windowIcon().isNull());
  const QImage icon(QStringLiteral(":/esplora-mandelbrot.xpm"));
  EXPECT_EQ(icon.size(), QSize(16, 16));
  // The conversion gives the image a colour table, and the length of that table bounds the number
  // of colours in use.
  EXPECT_LE(icon.convertToFormat(QImage::Format_Indexed8).colorCount(), 16);
}

TEST_F(Window, ClosingAfterRendersReleasesEverythingCleanly) {
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  QTest::mouseClick(form->Cmdespandi, Qt::LeftButton);
  form->close();
  // Destroys the window inside the test instead of at teardown, so that the loop below can look
  // for widgets that outlived it.
  form.reset();  // the panel views went before the panels they present
  for (QWidget* w : QApplication::allWidgets()) EXPECT_NE(w->objectName(), "Pic1");
}

TEST_F(Window, ResizingMovesNothing) {
  const QRect before = form->Cmdespandi->geometry();
  form->resize(900, 700);
  QApplication::processEvents();
  EXPECT_EQ(form->Cmdespandi->geometry(), before);
  // Narrower than the button's left edge at 616: even a control that falls outside the window must
  // keep its place.
  form->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(form->Cmdespandi->geometry(), before);
}

// Qt keeps sibling widgets in stacking order in children(), the topmost last. Child windows, such
// as an open list's popup, are left out because they do not stack with the controls.
TEST_F(Window, StackingPutsTheLivePanelOverTheViewPanel) {
  QStringList order;  // bottom first
  for (QObject* child : form->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) order << w->objectName();
  EXPECT_EQ(order, (QStringList{"label1", "Label2", "lblsito", "LblAvviso", "Pic1", "CmdIngrandisci", "Pic2",
                                "Command1", "Combo2", "Combo1", "Picesp", "Cmdespandi"}));
  // Pic1 covers rows 0 to 226 and Pic2 starts at row 224, so the two overlap in rows 224 to 226,
  // and there the pointer must find Pic2.
  for (int y = 224; y < 227; ++y) EXPECT_EQ(form->childAt(100, y), form->Pic2);
}

TEST_F(Window, TextsFontsAndColours) {
  EXPECT_EQ(form->Command1->text(), "Mandelbrot");
  EXPECT_EQ(form->CmdIngrandisci->text(), "Ingrandisci\nMandelbrot");
  EXPECT_EQ(form->Cmdespandi->text(), "Espandi");
  EXPECT_EQ(
      form->label1->text(),  // with a space after "Mandelbrot,"
      QString::fromUtf8("Questo programma permette di esplorare l'insieme di Mandelbrot, il tutto con molte opzioni "
                        "riguardanti i colori e l'aspetto. Per capire bene il funzionamento del programma, passa "
                        "con il mouse sulle parti che ti interessano e leggi qui."));
  EXPECT_EQ(form->Label2->text(), "Tutte le informazioni sul sito");
  EXPECT_EQ(form->lblsito->text().toStdString(), nomesito());
  EXPECT_EQ(form->LblAvviso->text(), "Attendere ");
  EXPECT_FALSE(form->LblAvviso->isVisible());
  EXPECT_TRUE(form->Picesp->isVisible());

  // QFontInfo tells which font the system really matched, so a substitute family is accepted
  // beside the preferred one. The weight 600 further down is read from the QFont instead, which
  // holds the value that was asked for.
  const QFontInfo button(form->Command1->font());
  EXPECT_TRUE(button.family().startsWith("Arial") || button.family().startsWith("Liberation Sans")) << button.family().toStdString();
  EXPECT_EQ(button.pixelSize(), 10);
  EXPECT_TRUE(button.bold());
  const QFontInfo guideFont(form->label1->font());
  EXPECT_TRUE(guideFont.family().startsWith("Bookman Old Style") || guideFont.family().startsWith("URW Bookman"))
      << guideFont.family().toStdString();
  EXPECT_EQ(form->label1->font().weight(), 600);
  EXPECT_EQ(guideFont.pixelSize(), 12);
  const QFontInfo notice(form->LblAvviso->font());
  EXPECT_TRUE(notice.bold());
  EXPECT_TRUE(notice.italic());
  EXPECT_EQ(notice.pixelSize(), 13);
  EXPECT_EQ(QFontInfo(form->lblsito->font()).pixelSize(), 11);

  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(255, 224, 192));
  EXPECT_EQ(form->Command1->palette().color(QPalette::Button), QColor(255, 224, 192));
  EXPECT_EQ(form->Combo1->palette().color(QPalette::Base), QColor(255, 128, 0));
  EXPECT_EQ(form->label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(linkColour(), QColor(0, 0, 255));
  EXPECT_EQ(form->LblAvviso->palette().color(QPalette::Window), QColor(255, 0, 0));
  // The label's red Window colour is painted only with this flag set; label1 has it off, so the
  // window's background shows through.
  EXPECT_TRUE(form->LblAvviso->autoFillBackground());
  EXPECT_FALSE(form->label1->autoFillBackground());
}

TEST_F(Window, ListsStartWithTheirCaptionsAndNothingChosen) {
  EXPECT_EQ(form->Combo1->currentText(), "Colore");
  EXPECT_EQ(form->Combo2->currentText(), "Aspetto");
  // The caption in the field is not an item of the list, hence no index although a text is
  // showing.
  EXPECT_EQ(form->colourListIndex(), -1);
  EXPECT_EQ(form->aspectListIndex(), -1);
  QStringList colours;
  for (int k = 0; k < form->Combo1->count(); ++k) colours << form->Combo1->itemText(k);
  EXPECT_EQ(colours, (QStringList{"Rosso", "Verde", "Blu", "Viola", "Giallo", "Oro", "Verde acqua", "Bianco e nero"}));
  EXPECT_EQ(form->Combo2->count(), 2);
  EXPECT_EQ(form->Combo2->itemText(1), "3-D");
}

TEST_F(Window, ChoosingGivesTheIndexAndTypingTakesItAway) {
  form->Combo1->setFocus();
  QTest::keyClick(form->Combo1, Qt::Key_Down);
  QTest::keyClick(form->Combo1, Qt::Key_Down);
  // From nothing chosen (-1), the first Down reaches item 0, "Rosso", and the second item 1,
  // "Verde".
  EXPECT_EQ(form->colourListIndex(), 1);
  EXPECT_EQ(form->Combo1->currentText(), "Verde");

  QTest::keyClicks(form->Combo1->lineEdit(), "x");
  EXPECT_EQ(form->colourListIndex(), -1);
  for (const auto& [enter, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                         std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
    // Removes what is left over, "Verdex" on the first pass and "Oro" on the second, so that the
    // field holds exactly an item's name when Enter comes.
    form->Combo1->lineEdit()->clear();
    QTest::keyClicks(form->Combo1->lineEdit(), "Oro");
    QTest::keyClick(form->Combo1->lineEdit(), enter, modifiers);
    EXPECT_EQ(form->colourListIndex(), -1) << "typed text is not a choice, even an item's name: key " << enter;
    EXPECT_EQ(form->Combo1->count(), 8) << "Enter adds no item: key " << enter;
  }
}

TEST_F(Window, TheOpenColourListShowsItsLongestItemWhole) {
  form->Combo1->showPopup();
  QAbstractItemView* view = form->Combo1->view();
  ASSERT_TRUE(view->isVisible());
  const QModelIndex longest = view->model()->index(7, 0);
  ASSERT_EQ(longest.data().toString(), "Bianco e nero");
  // The field is 73 pixels wide, but the popup may be wider: its viewport must hold the full width
  // that the view asks for this item.
  EXPECT_GE(view->viewport()->width(), view->sizeHintForIndex(longest).width());
  form->Combo1->hidePopup();
}

TEST_F(Window, HoverTextsFollowThePointer) {
  const std::pair<QWidget*, const char*> cases[] = {
      {form->Command1, guida::kCommand1}, {form->CmdIngrandisci, guida::kCmdIngrandisci},
      {form->Cmdespandi, guida::kCmdespandi}, {form->Pic1, guida::kPic1},
      {form->Pic2, guida::kPic2},         {form->Picesp, guida::kPicesp},
      {form->label1, guida::kGenerale},
  };
  for (const auto& [widget, text] : cases) {
    hover(widget);
    EXPECT_EQ(form->label1->text(), guide(text)) << widget->objectName().toStdString();
  }
}

TEST_F(Window, TheLinkLightsUpAndOnlyTheBareWindowPutsItOut) {
  hover(form->lblsito);
  EXPECT_EQ(linkColour(), QColor(255, 0, 0));
  EXPECT_TRUE(form->lblsito->font().bold());

  // Four controls in a row, one of which (label1) shows the same general text as the bare window,
  // yet none may reset the link.
  hover(form->Command1);
  hover(form->Label2);
  hover(form->Combo1);
  hover(form->label1);
  EXPECT_EQ(linkColour(), QColor(255, 0, 0)) << "controls leave the link's look alone";

  // The point is clear of the controls: Picesp ends at x = 609, Cmdespandi at y = 177, and label1
  // begins at y = 384.
  hoverForm({650, 300});  // bare surface under the buttons
  EXPECT_EQ(linkColour(), QColor(0, 0, 255));
  EXPECT_FALSE(form->lblsito->font().bold());
  EXPECT_EQ(form->label1->text(), guide(guida::kGenerale));
}

TEST_F(Window, LabelsAndListsSwallowMovesThatAreNotTheirs) {
  // Puts a known text in the label. Qt passes a move that a widget ignores on to its parent, so a
  // label or list that let one through would make the window show its general text instead.
  hover(form->Command1);
  for (QWidget* w : {static_cast<QWidget*>(form->Label2), static_cast<QWidget*>(form->Combo1),
                     static_cast<QWidget*>(form->Combo2)}) {
    hover(w);
    EXPECT_EQ(form->label1->text(), guide(guida::kCommand1)) << w->objectName().toStdString();
  }
  form->LblAvviso->show();
  hover(form->LblAvviso);
  EXPECT_EQ(form->label1->text(), guide(guida::kCommand1)) << "a shown notice is a label too";
  form->LblAvviso->hide();
  // Hidden widgets get no pointer events, so the same spot now belongs to the window.
  hoverForm(form->LblAvviso->geometry().center());
  EXPECT_EQ(form->label1->text(), guide(guida::kGenerale)) << "a hidden one is bare window";
}

TEST_F(Window, TabWalksTheFocusOrderAndTheListsAnnounceThemselves) {
  ASSERT_EQ(QApplication::focusWidget(), form->Pic1);
  QStringList order{"Pic1"};
  QStringList texts;
  for (int k = 0; k < 7; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus may sit on a widget inside a control, such as a list's line edit; the loop climbs
    // until it reaches the window's direct child, whose name is recorded. If nothing has the
    // focus, "none" is recorded.
    QWidget* focus = QApplication::focusWidget();
    while (focus && !focus->parentWidget()->isWindow()) focus = focus->parentWidget();
    order << (focus ? focus->objectName() : "none");
    texts << form->label1->text();
  }
  EXPECT_EQ(order, (QStringList{"Pic1", "CmdIngrandisci", "Pic2", "Command1", "Combo2", "Combo1", "Picesp",
                                "Cmdespandi"}));
  // texts has no entry for the starting Pic1, so it runs one behind order: texts[3] belongs to
  // order[4], "Combo2".
  EXPECT_EQ(texts[3], guide(guida::kCombo2));
  EXPECT_EQ(texts[4], guide(guida::kCombo1));
}

TEST_F(Window, ClickingAListGivesItTheFocusAndItsText) {
  QTest::mouseClick(form->Combo2->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(form->label1->text(), guide(guida::kCombo2));
  // Overwrites the list's text, so that a second announcement by the second click would show.
  hover(form->Command1);
  QTest::mouseClick(form->Combo2->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(form->label1->text(), guide(guida::kCommand1)) << "a list that keeps the focus says nothing more";
  QTest::mouseClick(form->Combo1->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(form->label1->text(), guide(guida::kCombo1));
}

TEST_F(Window, FocusComingBackFromAnotherWindowOrThePopupSaysNothing) {
  // Two moves, so that one of them moves even if the pointer already stood
  // where an earlier test left it.
  hover(form->Command1, {3, 3});
  hover(form->Command1);
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason})
    for (ListBox* list : {form->Combo1, form->Combo2}) {
      // The event is made by hand and delivered at once by sendEvent, so the reason is exactly the
      // one under test and no second window is needed. sendEvent does not take ownership, so the
      // event can live on the stack.
      QFocusEvent focusIn(QEvent::FocusIn, reason);
      QApplication::sendEvent(list, &focusIn);
      EXPECT_EQ(form->label1->text(), guide(guida::kCommand1))
          << list->objectName().toStdString() << ", reason " << reason;
    }
}

TEST_F(Window, ClickingTheLinkHandsTheAddressOverOnce) {
  hover(form->lblsito);
  const QString text = form->label1->text();
  QTest::mouseClick(form->lblsito, Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0].first, siteAddress());
  EXPECT_EQ(opener.opened[0].second, "/opt/esplora");
  EXPECT_EQ(form->label1->text(), text);
  EXPECT_EQ(linkColour(), QColor(255, 0, 0));
  QTest::mouseClick(form->lblsito, Qt::LeftButton);
  EXPECT_EQ(opener.opened.size(), 2u);
}

TEST_F(Window, APressOnTheLinkReleasedOutsideItOpensNothing) {
  // Left of the link, right of it and above it. Each press lands inside, so only the place of the
  // release can keep the link from opening.
  for (QPoint release : {QPoint(-20, 5), QPoint(form->lblsito->width() + 20, 5), QPoint(5, -10)}) {
    QTest::mousePress(form->lblsito, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(form->lblsito, Qt::LeftButton, {}, release);
  }
  EXPECT_TRUE(opener.opened.empty());
}

// What a panel widget shows inside its border.
QImage interiorOf(PanelView* view) {
  // grab() paints the whole widget, border included, and the copy cuts the border away. The format
  // must match that of imageOf, because QImage compares as unequal when the formats differ.
  return view->grab().toImage().copy(view->contentsRect()).convertToFormat(QImage::Format_RGB32);
}

QImage imageOf(const Raster& r) {
  QImage image(r.width, r.height, QImage::Format_RGB32);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      // Colore keeps red in its lowest byte and QRgb keeps blue there, so the channels are taken
      // apart and put together again: 0x000000FF becomes qRgb(255, 0, 0).
      const Colore c = r.at(x, y);
      image.setPixel(x, y, qRgb(red(c), green(c), blue(c)));
    }
  return image;
}

TEST_F(Window, PanelsShowTheStartPictureAndThenTheRender) {
  EXPECT_EQ(interiorOf(form->Pic1), imageOf(form->core().state().Pic1.retainedImage()));
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  // A reference into the core's state, taken after the click. Both panels are compared with this
  // one raster, because a finished drawing is copied from Pic2 to Pic1.
  const Raster& view = form->core().state().Pic1.retainedImage();
  EXPECT_EQ(form->core().state().var.maxiter, 180);
  EXPECT_EQ(interiorOf(form->Pic1), imageOf(view));
  EXPECT_EQ(interiorOf(form->Pic2), imageOf(view)) << "window-system repaints keep the live picture";
  QTest::mouseClick(form->Cmdespandi, Qt::LeftButton);
  EXPECT_EQ(interiorOf(form->Picesp), imageOf(form->core().state().Picesp.shownImage()));
  // Without this, a panel left black in both the core and the widget would pass the comparison
  // above.
  EXPECT_NE(form->core().state().Picesp.shownImage(), Raster(373, 373, kNero));
}

// Records whether the wait notice was painted while shown.
class PaintSpy : public QObject {
 public:
  int paintsWhileShown = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast relies on the filter being installed on a widget, as the test below does. Returning
    // false lets the event go on, so the notice is still painted.
    if (event->type() == QEvent::Paint && static_cast<QWidget*>(watched)->isVisible()) ++paintsWhileShown;
    return false;
  }
};

TEST_F(Window, TheWaitNoticeIsPaintedBeforeAZoomAndGoneAfter) {
  PaintSpy spy;
  form->LblAvviso->installEventFilter(&spy);
  QTest::mouseClick(form->CmdIngrandisci, Qt::LeftButton);
  // The zoom runs to its end inside mouseClick, and the notice is hidden before and after it, so a
  // paint counted here can only have come during the click.
  EXPECT_GE(spy.paintsWhileShown, 1);
  EXPECT_FALSE(form->LblAvviso->isVisible());
  EXPECT_EQ(form->core().state().var.maxiter, 60);
}

// Records the live panel's picture each time its view is painted.
class LivePanelSpy : public QObject {
 public:
  // Keeps a reference, so the panel must outlive the spy; the test's spy is a local object and
  // goes before the window that owns the panel.
  explicit LivePanelSpy(const DrawingPanel& panel) : panel_(panel) {}
  std::vector<Raster> painted;
  bool eventFilter(QObject*, QEvent* event) override {
    // shownImage() is copied at the moment of the paint; a reference would show the finished
    // picture in each entry.
    if (event->type() == QEvent::Paint) painted.push_back(panel_.shownImage());
    return false;
  }

 private:
  const DrawingPanel& panel_;
};

// Takes its row count from a, so both rasters must have the same height.
bool sameColumn(const Raster& a, const Raster& b, int x) {
  for (int y = 0; y < a.height; ++y)
    if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST_F(Window, TheLivePanelFillsOnScreenColumnByColumnDuringALongPass) {
  QTest::mouseClick(form->Command1, Qt::LeftButton);
  Form1State& state = form->core().state();
  // A copy, because the pass draws over this very picture.
  const Raster before = state.Pic2.shownImage();
  // Much of the set at a high limit: the pass takes a good part of a second.
  state.var.sinistra = -1.0f;
  state.var.alto = -0.5f;
  state.var.lato = 1.0f;
  state.var.maxiter = 20000;
  LivePanelSpy spy(state.Pic2);
  form->Pic2->installEventFilter(&spy);
  QTest::mouseClick(form->CmdIngrandisci, Qt::LeftButton);  // nothing selected: the view stays
  form->Pic2->removeEventFilter(&spy);
  const Raster& after = state.Pic2.shownImage();
  // If the two pictures were equal, no paint could be told to be part of the way through.
  ASSERT_NE(after, before);

  int partWay = 0;
  for (const Raster& shown : spy.painted) {
    // Counts the columns from the left that already match the finished picture. With 100 of 223
    // done, columns 100 to 222 must still match the old picture. A column that is alike in both
    // pictures counts as drawn, which does no harm.
    int drawn = 0;
    while (drawn < after.width && sameColumn(shown, after, drawn)) ++drawn;
    for (int x = drawn; x < after.width; ++x) ASSERT_TRUE(sameColumn(shown, before, x)) << drawn << ", " << x;
    // Paints with 0 or 223 columns done show just the start or the end; at least two must fall in
    // between to prove that the picture grows on screen.
    if (drawn > 0 && drawn < after.width) ++partWay;
  }
  EXPECT_GE(partWay, 2) << spy.painted.size() << " paints";
}

// `picture` with the one-pixel outline of the box from (left, top) to
// (right, bottom) drawn over it.
Raster withOutline(Raster picture, int left, int top, int right, int bottom, Colore colour) {
  // The picture came in by value, so the outline is drawn on a copy and the panel's raster stays
  // as it was. Both ends are included, and the corners are set twice.
  for (int x = left; x <= right; ++x) picture.at(x, top) = picture.at(x, bottom) = colour;
  for (int y = top; y <= bottom; ++y) picture.at(left, y) = picture.at(right, y) = colour;
  return picture;
}

TEST_F(Window, DraggingOnTheViewPanelSelectsInPanelPixels) {
  const DrawingPanel& panel = form->core().state().Pic1;
  // Widget points include the 2-pixel border and panel points do not: (52, 62) becomes (50, 60),
  // the move to (80, 75) becomes (78, 73), and the release at (102, 82) becomes (100, 80).
  QTest::mousePress(form->Pic1, Qt::LeftButton, {}, QPoint(52, 62));
  QTest::mouseMove(form->Pic1, QPoint(80, 75));
  EXPECT_EQ(interiorOf(form->Pic1), imageOf(withOutline(panel.retainedImage(), 50, 60, 78, 73, panel.drawingColour())))
      << "the rubber band while the button is held";
  QTest::mouseRelease(form->Pic1, Qt::LeftButton, {}, QPoint(102, 82));
  const Selezione& sel = form->core().selection();
  EXPECT_EQ(sel.x1, 50);
  EXPECT_EQ(sel.y1, 60);
  EXPECT_EQ(sel.x2, 100);
  EXPECT_EQ(sel.y2, 80);
  // The moves of a drag also count as pointer moves over the panel, so its help text shows.
  EXPECT_EQ(form->label1->text(), guide(guida::kPic1));
}

}  // namespace
}  // namespace esplora
