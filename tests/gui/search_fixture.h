// A search-window test bed: drives A (removable), C, D and E in a temporary tree, a data
// folder, a scripted UI that records every message, and a store in memory.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "core/memory_store.h"
#include "gui/modal.h"
#include "services/messages.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk::test {

class SearchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"a", "c/Docs/Old", "d/Data", "e", "data"}) tree.folder(f);
    env = std::make_unique<DriveEnv>("A=" + tree.path("a") + ":removable;C=" + tree.path("c") +
                                         ";D=" + tree.path("d") + ";E=" + tree.path("e"),
                                     tree.path("data"));
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const ScriptedBox& b : ui.Boxes()) out.push_back(b.Text);
    return out;
  }
  std::string LastMessage() const { return ui.Boxes().empty() ? "" : ui.Boxes().back().Text; }

  TempTree tree;
  std::unique_ptr<DriveEnv> env;
  ScriptedUi ui;
  MemoryStore store;
};

// Replaces the text of a line edit the way a person would, so typing rules run.
inline void Type(QWidget* root, const char* name, const QString& text) {
  auto* e = Child<QLineEdit>(root, name);
  ASSERT_NE(e, nullptr) << name;
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, text);
}

inline void Click(QWidget* root, const char* name) {
  auto* b = Child<QAbstractButton>(root, name);
  ASSERT_NE(b, nullptr) << name;
  b->click();
}

inline bool Checked(QWidget* root, const char* name) {
  auto* b = Child<QAbstractButton>(root, name);
  return b && b->isChecked();
}

inline QString Text(QWidget* root, const char* name) {
  auto* e = Child<QLineEdit>(root, name);
  return e ? e->text() : QString("<none>");
}

}  // namespace nvk::test
