#include "ui/list_box.h"

#include <QAbstractItemView>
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
}

}  // namespace esplora
