// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <csignal>

#include "ui/application_setup.h"
#include "ui/desktop_opener.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
  // A file-size limit must fail the picture's write, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);

  QApplication app(argc, argv);
  esplora::setUpApplication();
  esplora::DesktopOpener opener;
  esplora::Form1 form(opener, QCoreApplication::applicationDirPath().toStdString());
  form.centreOnScreen();
  form.show();
  form.Pic1->setFocus(Qt::OtherFocusReason);
  return app.exec();
}
