// The help topics built into the program, and which topic a help context number opens.
#pragma once

#include <QString>
#include <QUrl>
#include <string>
#include <vector>

namespace nvk::gui {

struct HelpTopic {
  std::string Name;  // as windows ask for it: "intro", "Easy", "list", ...
  QString Title;     // its line in the contents list
};

// Every topic, in the order of the contents list; the first is the start page.
const std::vector<HelpTopic>& HelpTopics();
// The topic a help context number stands for; the start page for numbers of no topic.
std::string TopicOfContext(int context);
// Where a topic's page lies among the program's resources.
QUrl TopicUrl(const std::string& name);
// The topic of a page address; empty when the address is none of the topics.
std::string TopicOfUrl(const QUrl& url);
bool TopicExists(const std::string& name);
// The page of a topic as HTML; empty when there is none.
QString TopicHtml(const std::string& name);

}  // namespace nvk::gui
