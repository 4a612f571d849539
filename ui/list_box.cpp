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
  connect(this, &QComboBox::activated, this, [this](int index) { selected_ = static_cast<int16_t>(index); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { selected_ = -1; });
  lineEdit()->installEventFilter(this);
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
