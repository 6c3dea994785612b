/*
 * Checks the built-in help: every topic the windows ask for, by name or by context number, exists
 * with real content, and every link between topics leads to a topic. The help window keeps a
 * history that drives its back and forward buttons, a contents list kept in step with the topic
 * shown, and a find box that moves from match to match, wraps to the top and reports a miss in its
 * status label.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include "gui/modal.h"
#include "gui/shell/help_topics.h"
#include "gui/shell/help_window.h"

namespace nvk {
namespace {

// The topics the windows ask for by name, and the help context numbers they use.
const char* const kAskedTopics[] = {"intro",        "Easy",           "Extend",
                                    "options",      "list",           "Abgleich",
                                    "Diskoverview", "Save_file_list", "load_list"};
// TopicOfContext turns these into names, and the checks below pin 15, 16 and 6 to "Easy", "Extend"
// and "Diskoverview".
const int kAskedContexts[] = {0, 6, 15, 16};

TEST(ShellHelp, EveryTopicAWindowOpensHasRealContent) {
  std::vector<std::string> asked(std::begin(kAskedTopics), std::end(kAskedTopics));
  for (int context : kAskedContexts) asked.push_back(gui::TopicOfContext(context));
  for (const std::string& topic : asked) {
    SCOPED_TRACE(topic);
    EXPECT_TRUE(gui::TopicExists(topic));
    const QString html = gui::TopicHtml(topic);
    EXPECT_TRUE(html.contains("<h1>"));
    // More than 600 characters and an <h1> heading rule out empty or stub pages.
    EXPECT_GT(html.size(), 600);
  }
  EXPECT_EQ(gui::TopicOfContext(15), "Easy");
  EXPECT_EQ(gui::TopicOfContext(16), "Extend");
  EXPECT_EQ(gui::TopicOfContext(6), "Diskoverview");
}

TEST(ShellHelp, EveryLinkBetweenTopicsLeadsToATopic) {
  const QRegularExpression link("href=\"([^\"]+)\"");
  for (const gui::HelpTopic& topic : gui::HelpTopics()) {
    SCOPED_TRACE(topic.Name);
    const QString html = gui::TopicHtml(topic.Name);
    ASSERT_FALSE(html.isEmpty());
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      ASSERT_TRUE(target.endsWith(".html")) << target.toStdString();
      // chopped(5) drops ".html", so "list.html" is checked as the topic "list".
      EXPECT_TRUE(gui::TopicExists(target.chopped(5).toStdString())) << target.toStdString();
    }
  }
}

TEST(ShellHelp, TheWindowFollowsLinksBackAndForwardAndTheContents) {
  gui::HelpWindow help;
  help.show();
  EXPECT_EQ(help.CurrentTopic(), "intro");
  auto* contents = test::Child<QListWidget>(&help, "Contents");
  ASSERT_EQ(contents->count(), static_cast<int>(gui::HelpTopics().size()));
  auto* back = test::Child<QPushButton>(&help, "BtnBack");
  auto* forward = test::Child<QPushButton>(&help, "BtnForward");
  EXPECT_FALSE(back->isEnabled());

  // A link, as a click on it would follow it.
  auto* browser = test::Child<QTextBrowser>(&help, "Browser");
  // Setting the source is what a click on a link does; the contents line and the back button must
  // follow it.
  browser->setSource(QUrl("qrc:/help/list.html"));
  EXPECT_EQ(help.CurrentTopic(), "list");
  EXPECT_EQ(contents->currentItem()->text(), "The result list");
  EXPECT_TRUE(back->isEnabled());

  back->click();
  EXPECT_EQ(help.CurrentTopic(), "intro");
  EXPECT_TRUE(forward->isEnabled());
  forward->click();
  EXPECT_EQ(help.CurrentTopic(), "list");

  // Choosing a line of the contents.
  for (int i = 0; i < contents->count(); ++i)
    if (contents->item(i)->text() == "Options") contents->setCurrentRow(i);
  EXPECT_EQ(help.CurrentTopic(), "options");
  EXPECT_TRUE(help.windowTitle().endsWith("Options"));
}

TEST(ShellHelp, FindSearchesTheTopicShownAndSaysWhenItIsNotThere) {
  gui::HelpWindow help;
  help.ShowTopic("options");
  auto* find = test::Child<QLineEdit>(&help, "FindText");
  auto* status = test::Child<QLabel>(&help, "FindStatus");
  auto* browser = test::Child<QTextBrowser>(&help, "Browser");

  find->setText("trash");
  EXPECT_TRUE(help.FindNext());
  EXPECT_EQ(browser->textCursor().selectedText(), "trash");
  const int first = browser->textCursor().position();
  // The next place, then from the top again.
  EXPECT_TRUE(help.FindNext());
  EXPECT_NE(browser->textCursor().position(), first);
  while (browser->textCursor().position() != first) ASSERT_TRUE(help.FindNext());
  EXPECT_TRUE(status->text().isEmpty());

  find->setText("nothing like this at all");
  EXPECT_FALSE(help.FindNext());
  EXPECT_EQ(status->text(), "Not found");
}

}  // namespace
}  // namespace nvk
