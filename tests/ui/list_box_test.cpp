// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "support/shown_form1.h"

namespace esplora {
namespace {

class Lists : public testing::ShownForm1 {
 protected:
  std::vector<ListBox*> lists() const { return {form->Combo1, form->Combo2}; }
};

// What the open list marks: its current item and its selected items.
void expectNothingMarked(ListBox* list) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QTest::qWait(20);  // the view takes the focus once shown
  EXPECT_FALSE(view->currentIndex().isValid()) << "marked row " << view->currentIndex().row();
  EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
  list->hidePopup();
}

void expectDownGivesTheFirstItem(ListBox* list) {
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->selectedIndex(), 0);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(list->currentText(), list->itemText(0));
}

void type(ListBox* list, const char* text) {
  list->lineEdit()->selectAll();
  QTest::keyClicks(list->lineEdit(), text);
}

TEST_F(Lists, AtStartUpTheOpenListMarksNothingAndDownGivesTheFirstItem) {
  for (ListBox* list : lists()) {
    SCOPED_TRACE(list->objectName().toStdString());
    expectNothingMarked(list);
    EXPECT_EQ(list->selectedIndex(), -1);
    expectDownGivesTheFirstItem(list);
  }
}

TEST_F(Lists, TypingDropsTheChosenItemFromTheWidgetToo) {
  // The last item, from which Down would go nowhere, and one in the middle.
  const std::pair<ListBox*, int> cases[] = {{form->Combo1, 7}, {form->Combo1, 3}, {form->Combo2, 1}, {form->Combo2, 0}};
  for (const auto& [list, chosen] : cases) {
    SCOPED_TRACE(list->objectName().toStdString() + " item " + std::to_string(chosen));
    list->setFocus();
    type(list, "-");  // from no item
    for (int k = 0; k <= chosen; ++k) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedIndex(), chosen);

    type(list, "abc");
    EXPECT_EQ(list->lineEdit()->text(), "abc") << "the field keeps what was typed";
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->currentIndex(), -1);
    expectNothingMarked(list);
    expectDownGivesTheFirstItem(list);
  }
}

TEST_F(Lists, DownInTheOpenListStartsFromTheFirstItem) {
  form->Combo1->setFocus();
  QTest::keyClick(form->Combo1, Qt::Key_Down);
  QTest::keyClick(form->Combo1, Qt::Key_Down);
  type(form->Combo1, "x");
  form->Combo1->showPopup();
  QAbstractItemView* view = form->Combo1->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  EXPECT_EQ(form->Combo1->selectedIndex(), 0);
  EXPECT_EQ(form->Combo1->currentText(), "Rosso");
}

TEST_F(Lists, TypedNamesStayTextWhenTheFocusMovesOn) {
  for (ListBox* list : lists()) {
    SCOPED_TRACE(list->objectName().toStdString());
    list->setFocus();
    type(list, list->itemText(1).toUtf8().constData());
    form->Command1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->selectedIndex(), -1) << "typed text is never a choice";
    EXPECT_EQ(list->lineEdit()->text(), list->itemText(1));
  }
}

// Typing into a chosen item's name drops the choice and puts the typed text
// back: the cursor must come back too, just after the typed letter.
TEST_F(Lists, TypingIntoAChosenNameLeavesTheCursorAfterTheTypedLetter) {
  struct Case {
    std::vector<Qt::Key> moves;
    const char* field;
    int cursor;
  };
  const Case cases[] = {{{Qt::Key_Home}, "xVerde", 1}, {{Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}, "Vexrde", 3}};
  ListBox* list = form->Combo1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    list->setFocus();
    type(list, "-");  // from no item
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentText(), "Verde");
    for (Qt::Key key : c.moves) QTest::keyClick(list->lineEdit(), key);
    QTest::keyClicks(list->lineEdit(), "x");
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->lineEdit()->text().toStdString(), c.field);
    EXPECT_EQ(list->lineEdit()->cursorPosition(), c.cursor);
  }
}

// The field completes nothing: a typed beginning of a name stays as typed,
// and the focus moving on chooses no item.
TEST_F(Lists, ATypedBeginningOfANameIsNotCompleted) {
  const std::pair<ListBox*, const char*> cases[] = {{form->Combo1, "Ve"}, {form->Combo2, "3"}};
  for (const auto& [list, typed] : cases) {
    SCOPED_TRACE(list->objectName().toStdString() + " " + typed);
    list->setFocus();
    type(list, typed);
    EXPECT_EQ(list->lineEdit()->text().toStdString(), typed);
    EXPECT_FALSE(list->lineEdit()->hasSelectedText()) << list->lineEdit()->selectedText().toStdString();
    form->Command1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list->lineEdit()->text().toStdString(), typed) << "after the focus moved on";
    EXPECT_EQ(list->selectedIndex(), -1);
  }
}

}  // namespace
}  // namespace esplora
