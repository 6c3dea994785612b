/*
 * Checks the about box: its title, product label and contact labels, the button that opens the
 * project's site, and the OK button that accepts. SetUrlOpener swaps the opening of URLs for a
 * recorder, so the click can be checked without starting a browser. A double click on the icon
 * must show one information message, caught by the scripted UI.
 */
#include "gui/shell/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "gui/modal.h"
#include "support/scripted_ui.h"

namespace nvk {
namespace {

TEST(ShellAbout, ShowsTheProductAndOpensTheSiteOfTheProject) {
  gui::TAboutBox box;
  EXPECT_EQ(box.windowTitle(), "Norvalek");
  EXPECT_EQ(test::Child<QLabel>(&box, "ProductName")->text(), "Norvalek 2.80");
  EXPECT_TRUE(test::Child<QLabel>(&box, "EMail")->text().contains(gui::kProjectEmail));
  EXPECT_TRUE(test::Child<QLabel>(&box, "WebSite")->text().contains(gui::kProjectSite));
  // Addresses of our own making, on a domain kept for examples.
  EXPECT_TRUE(QString(gui::kProjectEmail).endsWith("@norvalek.example.org"));
  EXPECT_EQ(QUrl(gui::kProjectSite).host(), "norvalek.example.org");

  // The opener reports success by returning true; each URL it gets is kept for the check below.
  QList<QUrl> opened;
  box.SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  auto* go = test::Child<QPushButton>(&box, "SpeedButton1");
  EXPECT_EQ(go->text(), "Goto Norvalek web site");
  go->click();
  EXPECT_EQ(opened, QList<QUrl>{QUrl(gui::kProjectSite)});

  box.show();
  auto* ok = test::Child<QPushButton>(&box, "BitBtn1");
  EXPECT_EQ(ok->text(), "OK");
  ok->click();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST(ShellAbout, ADoubleClickOnTheIconHasNoSpecialEffect) {
  // The scripted UI must exist before the box is shown so that it records the message.
  test::ScriptedUi ui;
  gui::TAboutBox box;
  box.show();
  QTest::mouseDClick(test::Child<QLabel>(&box, "ProgramIcon"), Qt::LeftButton);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].Kind, MsgKind::Information);
  EXPECT_EQ(ui.Boxes()[0].Text, "Sorry, there is no special effect...");
}

}  // namespace
}  // namespace nvk
