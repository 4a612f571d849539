// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "support/fake_guide.h"
#include "support/scratch_dir.h"
#include "ui/form1.h"

namespace esplora::testing {

// The window as the program opens it: centred, shown, the focus on the view
// panel; inside a scratch directory, where any uffa.bmp goes.
class ShownForm1 : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>(opener, "/opt/esplora");
    form->centreOnScreen();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->Pic1->setFocus(Qt::OtherFocusReason);
  }

  ScratchDir dir;
  FakeOpener opener;
  std::unique_ptr<Form1> form;
};

}  // namespace esplora::testing
