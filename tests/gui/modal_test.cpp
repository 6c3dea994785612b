/*
 * Checks that test::WhenModal, queued before the blocking exec(), gets the shown message box,
 * reads its text and clicks No.
 */
#include "gui/modal.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

namespace nvk {
namespace {

TEST(Modal, AQueuedCallbackAnswersAModalBox) {
  QMessageBox box(QMessageBox::Question, "Norvalek", "Go on?", QMessageBox::Yes | QMessageBox::No);
  QString seen;
  test::WhenModal([&seen](QWidget* w) {
    auto* b = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(b, nullptr);
    seen = b->text();
    b->button(QMessageBox::No)->click();
  });
  // exec() returns only after the callback clicks No, so `seen` is set by then.
  EXPECT_EQ(box.exec(), QMessageBox::No);
  EXPECT_EQ(seen, "Go on?");
}

}  // namespace
}  // namespace nvk
