// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_opener.h"

#include <QProcess>
#include <QString>

namespace esplora {

// Starts xdg-open as a separate process in the given working folder, with the address as its
// single argument.
void DesktopOpener::open(const std::string& address, const std::string& workingFolder) {
  QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(address)},
                          QString::fromStdString(workingFolder));
}

}  // namespace esplora
