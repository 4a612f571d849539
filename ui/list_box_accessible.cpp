// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_box_accessible.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "ui/list_box.h"

namespace esplora {

// Describes a ListBox to assistive tools as a combo box with two children, the open list at index
// 0 and the text field at index 1. The lookups by index and by object must keep the same
// numbering. Qt reaches this class through create, once that is installed as a factory.
ListBoxAccessible::ListBoxAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

ListBox* ListBoxAccessible::list() const { return static_cast<ListBox*>(widget()); }

QString ListBoxAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return list()->lineEdit()->text();
  return QAccessibleWidget::text(t);
}

int ListBoxAccessible::childCount() const { return 2; }

QAccessibleInterface* ListBoxAccessible::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(list()->view());
  if (index == 1) return QAccessible::queryAccessibleInterface(list()->lineEdit());
  return nullptr;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child->object() == list()->view()) return 0;
  if (child->object() == list()->lineEdit()) return 1;
  return -1;
}

QStringList ListBoxAccessible::actionNames() const { return {showMenuAction(), pressAction()}; }

void ListBoxAccessible::doAction(const QString& action) {
  if (action != showMenuAction() && action != pressAction()) return;
  // Both actions do the same: they close the list if it is open and open it otherwise.
  if (list()->view()->isVisible())
    list()->hidePopup();
  else
    list()->showPopup();
}

QAccessibleInterface* ListBoxAccessible::create(const QString&, QObject* object) {
  auto* list = dynamic_cast<ListBox*>(object);
  // Null for any other object lets Qt go on to its other factories.
  return list ? new ListBoxAccessible(list) : nullptr;
}

}  // namespace esplora
