/*
 * Implements the desktop shell with Qt processes. Open asks xdg-mime for the type's default
 * handler before handing the file to xdg-open, Start launches a detached program, and PlaySound
 * forwards to PlayWave. Shell returns the installed replacement when there is one, otherwise a
 * function-local static default built on first use.
 */
#include "gui/view/desktop_shell.h"

#include "gui/view/sound_player.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStringList>

namespace nvk::gui {

namespace {

// Wait limit in milliseconds, used both for the query and for the process to end after kill.
constexpr int kQueryMs = 3000;

// The desktop entry that opens mimeType, from xdg-mime; empty when there is none.
QString DefaultHandler(const QString& mimeType) {
  QProcess query;
  query.start("xdg-mime", {"query", "default", mimeType});
  // A query that does not finish in time is killed and waited for again, so the QProcess is not
  // destroyed while running; this counts as no handler.
  if (!query.waitForFinished(kQueryMs)) {
    query.kill();
    query.waitForFinished(kQueryMs);
    return {};
  }
  if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
  return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

DesktopShell& DesktopDefault() {
  static DesktopShell shell;
  return shell;
}

DesktopShell* installed = nullptr;

}  // namespace

bool DesktopShell::Open(const std::string& linuxPath) {
  const QString path = QString::fromStdString(linuxPath);
  const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
  // xdg-open itself succeeds even without a program for the type: ask first.
  if (DefaultHandler(mime).isEmpty()) return false;
  return QProcess::startDetached("xdg-open", {path});
}

bool DesktopShell::Start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder) {
  QStringList list;
  for (const std::string& a : args) list << QString::fromStdString(a);
  return QProcess::startDetached(QString::fromStdString(program), list,
                                 QString::fromStdString(folder));
}

void DesktopShell::PlaySound(const std::string& linuxPath) {
  PlayWave(linuxPath);
}

DesktopShell& Shell() {
  return installed ? *installed : DesktopDefault();
}

void SetDesktopShell(DesktopShell* shell) {
  installed = shell;
}

}  // namespace nvk::gui
