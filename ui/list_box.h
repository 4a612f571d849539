#pragma once

#include <QComboBox>
#include <QStringList>

#include <cstdint>

namespace esplora {

// A drop-down list with an editable field. Its selection is the item last
// chosen, or -1 before any choice and after text is typed into the field;
// typed text never becomes an item.
class ListBox : public QComboBox {
 public:
  ListBox(const QString& fieldText, const QStringList& items, QWidget* parent);

  int16_t selectedIndex() const { return selected_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int16_t selected_ = -1;
};

}  // namespace esplora
