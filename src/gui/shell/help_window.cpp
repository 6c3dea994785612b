/*
 * Shows help pages in a QTextBrowser beside a contents list built from HelpTopics, with back,
 * forward, contents and find controls. Navigation goes through the browser: ShowTopic sets its
 * source, and the browser's sourceChanged signal runs SourceChanged, which updates the contents
 * selection and the window title. Selecting a contents item calls ShowTopic, so SourceChanged
 * blocks the list's signals while it selects the row. The back and forward buttons follow the
 * browser's history signals.
 */
#include "gui/shell/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/shell/help_topics.h"
#include "gui/shell/program_icon.h"

namespace nvk::gui {

namespace {

// Each contents item stores its topic name under this role.
constexpr int kTopicRole = Qt::UserRole;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle("Norvalek Help");
  setWindowIcon(ProgramIcon());

  contents_ = new QListWidget(this);
  contents_->setObjectName("Contents");
  for (const HelpTopic& topic : HelpTopics()) {
    auto* item = new QListWidgetItem(topic.Title, contents_);
    item->setData(kTopicRole, QString::fromStdString(topic.Name));
  }
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("Browser");
  // Links outside the resources are opened by the desktop rather than in the browser.
  browser_->setOpenExternalLinks(true);

  back_ = new QPushButton("&Back", this);
  back_->setObjectName("BtnBack");
  // Disabled until the browser reports history to go back to.
  back_->setEnabled(false);
  forward_ = new QPushButton("&Forward", this);
  forward_->setObjectName("BtnForward");
  forward_->setEnabled(false);
  auto* home = new QPushButton("&Contents", this);
  home->setObjectName("BtnContents");
  auto* findLabel = new QLabel("F&ind in topic:", this);
  find_ = new QLineEdit(this);
  find_->setObjectName("FindText");
  findLabel->setBuddy(find_);
  auto* next = new QPushButton("Find &Next", this);
  next->setObjectName("BtnFindNext");
  next->setAutoDefault(false);
  notFound_ = new QLabel(this);
  notFound_->setObjectName("FindStatus");

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home);
  bar->addSpacing(16);
  bar->addWidget(findLabel);
  bar->addWidget(find_, 1);
  bar->addWidget(next);
  bar->addWidget(notFound_);

  auto* split = new QSplitter(this);
  split->addWidget(contents_);
  split->addWidget(browser_);
  split->setStretchFactor(1, 1);
  split->setSizes({270, 630});

  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(split, 1);
  resize(900, 600);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(home, &QPushButton::clicked, this, [this] { ShowTopic(HelpTopics().front().Name); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::SourceChanged);
  connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) ShowTopic(item->data(kTopicRole).toString().toStdString());
  });
  connect(next, &QPushButton::clicked, this, &HelpWindow::FindNext);
  connect(find_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
  // Any edit of the find text clears an earlier "Not found".
  connect(find_, &QLineEdit::textChanged, notFound_, [this] { notFound_->clear(); });
  auto* findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] {
    find_->setFocus();
    find_->selectAll();
  });
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);

  ShowTopic(HelpTopics().front().Name);
}

void HelpWindow::ShowTopic(const std::string& name) {
  const std::string topic = TopicExists(name) ? name : HelpTopics().front().Name;
  // Returns early when the topic is already shown, so selecting its item again does not reload the
  // page.
  if (CurrentTopic() == topic) return;
  browser_->setSource(TopicUrl(topic));
}

std::string HelpWindow::CurrentTopic() const {
  return TopicOfUrl(browser_->source());
}

bool HelpWindow::FindNext() {
  const QString text = find_->text();
  if (text.isEmpty()) return false;
  bool found = browser_->find(text);
  if (!found) {
    // From the top again.
    QTextCursor cursor = browser_->textCursor();
    // When the search fails, the cursor moves to the start and the search runs once more, so a
    // match above the cursor is still found. "Not found" means neither pass matched.
    cursor.movePosition(QTextCursor::Start);
    browser_->setTextCursor(cursor);
    found = browser_->find(text);
  }
  notFound_->setText(found ? QString() : "Not found");
  return found;
}

void HelpWindow::SourceChanged(const QUrl& url) {
  // source() still names the page before while this signal is delivered.
  const QString topic = QString::fromStdString(TopicOfUrl(url));
  for (int i = 0; i < contents_->count(); ++i) {
    if (contents_->item(i)->data(kTopicRole).toString() != topic) continue;
    // Without the blocker, setCurrentRow would emit currentItemChanged, and ShowTopic would still
    // see the earlier page in source() and set the source again.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(i);
    break;
  }
  notFound_->clear();
  const QString title = browser_->documentTitle();
  // The title comes from the page's HTML title; a page without one gives the plain window title.
  setWindowTitle(title.isEmpty() ? "Norvalek Help" : "Norvalek Help - " + title);
}

}  // namespace nvk::gui
