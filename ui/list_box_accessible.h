// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace esplora {

class ListBox;

// What a screen reader learns of a list: its name (the caption), with the
// field's text as its value, the open list and the field as its children.
// On Linux, Qt's own combo box interface gives the field's text as the name,
// so a list would lose its caption as soon as an item is chosen.
class ListBoxAccessible : public QAccessibleWidget {
 public:
  explicit ListBoxAccessible(ListBox* list);

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

  // For QAccessible::installFactory.
  static QAccessibleInterface* create(const QString& className, QObject* object);

 private:
  ListBox* list() const;
};

}  // namespace esplora
