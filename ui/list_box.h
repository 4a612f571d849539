// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QStringList>

#include <cstdint>

namespace esplora {

// A drop-down list with an editable field. Its selection is the item last
// chosen, or -1 before any choice and after text is typed into the field;
// typed text never becomes an item. The combo box's own current item always
// is that selection, so the keys and the open list start from it.
class ListBox : public QComboBox {
 public:
  ListBox(const QString& fieldText, const QStringList& items, QWidget* parent);

  int16_t selectedIndex() const { return static_cast<int16_t>(currentIndex()); }

  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void forgetChoice();
};

}  // namespace esplora
