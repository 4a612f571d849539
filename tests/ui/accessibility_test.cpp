// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/shown_form1.h"
#include "ui/guide_texts.h"

namespace esplora {
namespace {

// Checks what a screen reader learns about the window's controls through Qt's accessibility
// interfaces: their names, values and descriptions, and the actions that open a list. Key presses,
// pointer moves and focus changes drive the shown window, and the tests read the answers back
// through said() or from the interface itself. Descriptions are compared with the live text of
// label1, so a help text changed in one place and not in the other fails. The last test checks
// that tool tips stay empty.
class Accessibility : public testing::ShownForm1 {
 protected:
  // A control without an interface yields a marker text, so the comparison fails with a readable
  // message instead of crashing on a null pointer.
  static QString said(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what) : QStringLiteral("<no interface>");
  }
};

TEST_F(Accessibility, EveryControlIsNamed) {
  const std::pair<QWidget*, const char*> names[] = {
      {form->Command1, "Mandelbrot"},   {form->CmdIngrandisci, "Ingrandisci Mandelbrot"},
      {form->Cmdespandi, "Espandi"},    {form->Combo1, "Colore"},
      {form->Combo2, "Aspetto"},        {form->Pic1, "Vista attuale"},
      {form->Pic2, "Disegno in corso"}, {form->Picesp, "Vista ingrandita"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(said(control, QAccessible::Name), QString::fromUtf8(name)) << control->objectName().toStdString();
}

TEST_F(Accessibility, AListKeepsItsNameWhateverItsFieldHolds) {
  form->Combo1->setFocus();
  QTest::keyClick(form->Combo1, Qt::Key_Down);
  // The field starts with the caption "Colore", which is also the list's name; unless it really
  // changes here, the checks below could not tell a fixed name from one read out of the field.
  ASSERT_EQ(form->Combo1->currentText(), "Rosso");
  EXPECT_EQ(said(form->Combo1, QAccessible::Name), "Colore");
  EXPECT_EQ(said(form->Combo1, QAccessible::Value), "Rosso");
}

TEST_F(Accessibility, AListOpensAndShowsItsFieldAndItemsToAScreenReader) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(form->Combo2);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::ComboBox);
  // Fatal, because child(0) and child(1) are dereferenced next.
  ASSERT_EQ(face->childCount(), 2);
  EXPECT_EQ(face->child(0)->object(), static_cast<QObject*>(form->Combo2->view()));
  EXPECT_EQ(face->child(1)->object(), static_cast<QObject*>(form->Combo2->lineEdit()));
  EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(form->Combo2->view()->isVisible());
  // The action is a toggle: the same call that opened the list now closes it.
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_FALSE(form->Combo2->view()->isVisible());
  EXPECT_EQ(form->Combo2->selectedIndex(), -1) << "opening and closing chooses nothing";
}

// A screen reader may offer "press" rather than "show menu" to open a list.
TEST_F(Accessibility, ThePressActionOpensAndClosesAListToo) {
  for (ListBox* list : {form->Combo1, form->Combo2}) {
    SCOPED_TRACE(list->objectName().toStdString());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(list->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->selectedIndex(), -1) << "opening and closing chooses nothing";
  }
}

// A control's description is the help text the guide label shows for it:
// on a pointer move over it, or for a list, when it gets the focus.
TEST_F(Accessibility, EachControlDescribesItselfWithItsHelpText) {
  for (QWidget* control : std::initializer_list<QWidget*>{form->Command1, form->CmdIngrandisci, form->Cmdespandi,
                                                          form->Pic1, form->Pic2, form->Picesp}) {
    QTest::mouseMove(control, {5, 5});
    EXPECT_EQ(said(control, QAccessible::Description), form->label1->text()) << control->objectName().toStdString();
  }
  for (ListBox* list : {form->Combo1, form->Combo2}) {
    // The focus goes back to Pic1 first, so that each list really gains it; a list that already
    // has the focus leaves label1 alone.
    form->Pic1->setFocus(Qt::OtherFocusReason);
    list->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(said(list, QAccessible::Description), form->label1->text()) << list->objectName().toStdString();
  }
}

TEST_F(Accessibility, NothingNewShowsOnScreen) {
  // findChildren searches at every depth, so the widgets inside the lists are checked too.
  for (QWidget* w : form->findChildren<QWidget*>())
    EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
  EXPECT_EQ(form->label1->text().toStdString(), std::string(guida::kStart));
}

}  // namespace
}  // namespace esplora
