/*
 * Turns the engine's pick requests into Qt file dialogs, and the chosen Linux paths back into
 * engine paths. NameFilters rewrites the engine's pipe-separated filter string, with Description
 * and Patterns handling each description and pattern pair. RunFileDialog serves both the open and
 * the save picker, and PickFolderPath uses Qt's folder picker. Results pass through cleanPath and
 * ToWinPath: a file outside every drive keeps its Linux path, while a folder outside every drive
 * is refused with an error box.
 */
#include "gui/seam/file_pickers.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include "gui/seam/message_box.h"
#include "gui/seam/message_text.h"
#include "platform/paths.h"

namespace nvk::gui {

namespace {

// Splits a semicolon list, trims each pattern and adds its lower- and upper-case forms once each;
// "*.txt;*.TXT" gives "*.txt *.TXT", because the second pattern's forms are already present.
QString Patterns(const QString& windowsPatterns) {
  QStringList out;
  for (const QString& raw : windowsPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString pattern = raw.trimmed();
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
      out << QStringLiteral("*");
      continue;
    }
    for (const QString& variant : {pattern.toLower(), pattern.toUpper()})
      if (!out.contains(variant)) out << variant;
  }
  // An all-files pattern anywhere makes the others redundant, so "*" alone is returned.
  if (out.contains(QStringLiteral("*"))) return QStringLiteral("*");
  return out.join(QLatin1Char(' '));
}

// The description without a pattern list of its own: "Text files (*.txt)" -> "Text files".
QString Description(const QString& text) {
  // Static, so the expression is compiled once; it strips one parenthesised group at the end
  // together with the spaces around it, and leaves a description without one unchanged.
  static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QString description = text;
  description.remove(trailing);
  return description.trimmed();
}

// The folder or file a picker opens on: the shown form of the engine path, else home.
QString StartPath(std::string_view enginePath) {
  if (enginePath.empty()) return QDir::homePath();
  return PathText(enginePath);
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogSpec& picker,
                                         QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString::fromStdString(picker.Title), StartPath(picker.InitialPath));
  dialog.setObjectName(QStringLiteral("FileDialog"));
  dialog.setAcceptMode(mode);
  // Open needs an existing file; save also accepts a name that does not exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  const QStringList filters = NameFilters(picker.Filter);
  // When the filter holds no complete pair, Qt's default filter stays.
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!picker.DefaultExt.empty())
    dialog.setDefaultSuffix(QString::fromStdString(picker.DefaultExt));
  // A cancel or an empty selection gives nothing; only the first selected file is used.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileChoice(dialog.selectedFiles().constFirst());
}

}  // namespace

QStringList NameFilters(std::string_view filter) {
  const QStringList parts = QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size()))
                                .split(QLatin1Char('|'));
  QStringList filters;
  // Parts come in description and pattern pairs, and an unpaired last part is dropped, so
  // "A|*.a|B" gives one filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << Description(parts[i]) + QStringLiteral(" (") + Patterns(parts[i + 1]) +
                   QLatin1Char(')');
  return filters;
}

std::string FileChoice(const QString& linuxPath) {
  // cleanPath removes doubled separators and "." or ".." parts before the drive lookup.
  const std::string path = QDir::cleanPath(linuxPath).toStdString();
  return ToWinPath(path).value_or(path);
}

std::optional<std::string> PickOpenFile(QWidget* parent, const FileDialogSpec& picker) {
  return RunFileDialog(parent, picker, QFileDialog::AcceptOpen);
}

std::optional<std::string> PickSaveFile(QWidget* parent, const FileDialogSpec& picker) {
  return RunFileDialog(parent, picker, QFileDialog::AcceptSave);
}

std::optional<std::string> PickFolderPath(QWidget* parent, std::string_view title,
                                          std::string_view initial) {
  const QString chosen = QFileDialog::getExistingDirectory(
      parent, QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
      StartPath(initial));
  // getExistingDirectory returns an empty string when the user cancels.
  if (chosen.isEmpty()) return std::nullopt;
  const QString folder = QDir::cleanPath(chosen);
  std::optional<std::string> enginePath = ToWinPath(folder.toStdString());
  // The error box is shown, but the empty optional is still returned, so the caller sees the same
  // result as a cancel.
  if (!enginePath) {
    const QString text = QStringLiteral("The folder %1 is on no drive that Norvalek searches.")
                             .arg(QDir::toNativeSeparators(folder));
    ShowMessageBox(parent, MsgKind::Error, text.toStdString(), MsgButtons::Ok);
  }
  return enginePath;
}

}  // namespace nvk::gui
