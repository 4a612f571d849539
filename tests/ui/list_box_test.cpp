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

}  // namespace
}  // namespace esplora
