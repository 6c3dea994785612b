// The help window: the program's help topics with links, back and forward, a contents
// list and a search within the topic shown.
#pragma once

#include <QUrl>
#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace nvk::gui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the topic; an unknown name shows the start page.
  void ShowTopic(const std::string& name);
  // The topic shown now (empty for a page that is none of them).
  std::string CurrentTopic() const;
  // Finds the next place of the find field's text in the topic, from the top again at the
  // end; false when the topic does not hold it.
  bool FindNext();

 private:
  void SourceChanged(const QUrl& url);

  QListWidget* contents_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLabel* notFound_ = nullptr;
};

}  // namespace nvk::gui
