/*
 * Maps help topic names to pages compiled into the program's resources under /help/, to titles for
 * a contents list, and to help context numbers. The resources are registered once, before the
 * first address or page is built. HelpTopics is the one table that TopicExists and TopicOfUrl
 * check names against, and its first entry is the start page.
 */
#include "gui/shell/help_topics.h"

#include <QFile>
#include <QFileInfo>

// Resources of a static library are registered by name; this must be outside a namespace.
static void InitHelpResources() {
  Q_INIT_RESOURCE(help);
}

namespace nvk::gui {

namespace {

constexpr const char* kStartTopic = "intro";

void EnsureResources() {
  // A function-local static is initialised once, on the first call, so the resources are
  // registered a single time.
  static const bool done = (InitHelpResources(), true);
  (void)done;
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() {
  static const std::vector<HelpTopic> topics = {
      {"intro", "Welcome to Norvalek"},
      {"drives", "Drives and folders on Linux"},
      {"Easy", "Search: the parameters page"},
      {"Extend", "Search: the extended parameters page"},
      {"text", "Searching for a text"},
      {"duplicates", "Duplicate files"},
      {"Abgleich", "Synchronising same-named files"},
      {"list", "The result list"},
      {"Save_file_list", "Saving a list"},
      {"load_list", "Loading a list"},
      {"Diskoverview", "Disk overview"},
      {"options", "Options"},
      {"nvk", "Searching from a terminal"},
  };
  return topics;
}

std::string TopicOfContext(int context) {
  // Only 6, 15 and 16 map to their own topics; any other number gives the start topic.
  switch (context) {
    case 6:
      return "Diskoverview";
    case 15:
      return "Easy";
    case 16:
      return "Extend";
    default:
      return kStartTopic;
  }
}

QUrl TopicUrl(const std::string& name) {
  EnsureResources();
  // For example, "Easy" gives qrc:/help/Easy.html.
  return QUrl("qrc:/help/" + QString::fromStdString(name) + ".html");
}

std::string TopicOfUrl(const QUrl& url) {
  if (url.scheme() != "qrc" || !url.path().startsWith("/help/")) return {};
  // completeBaseName strips the last suffix, so "/help/Easy.html" gives "Easy". The name must
  // match a table entry exactly, including case.
  const std::string name = QFileInfo(url.path()).completeBaseName().toStdString();
  return TopicExists(name) ? name : std::string();
}

bool TopicExists(const std::string& name) {
  for (const HelpTopic& t : HelpTopics())
    if (t.Name == name) return true;
  return false;
}

QString TopicHtml(const std::string& name) {
  EnsureResources();
  QFile file(":/help/" + QString::fromStdString(name) + ".html");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace nvk::gui
