// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace esplora {

ListBox::ListBox(const QString& fieldText, const QStringList& items, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  addItems(items);
  setCurrentIndex(-1);
  setEditText(fieldText);
  // The field is narrow; the open list is as wide as its longest item.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + 4);
  // When the field loses the focus, QComboBox would choose the item whose
  // name was typed into it; typed text is never a choice.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(lineEdit(), &QLineEdit::textEdited, this, &ListBox::forgetChoice);
  // A chosen item longer than the field reads from its first letter.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) lineEdit()->setCursorPosition(0);
  });
  lineEdit()->installEventFilter(this);
}

void ListBox::forgetChoice() {
  if (currentIndex() < 0) return;
  // Dropping the current item empties the field: the typed text goes back.
  const QString typed = lineEdit()->text();
  const int cursor = lineEdit()->cursorPosition();
  setCurrentIndex(-1);
  lineEdit()->setText(typed);
  lineEdit()->setCursorPosition(cursor);
}

void ListBox::showPopup() {
  // With nothing chosen the open list marks no item. Setting the view's
  // current item, even to none, keeps it from taking the first one as
  // current when it gets the focus.
  if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
  QComboBox::showPopup();
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the field would pick the item whose name was typed; typed text
  // is never a choice, so the field keeps Enter to itself.
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace esplora
