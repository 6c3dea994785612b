/*
 * Writes a result list as CRLF-terminated text with the same layout as the printed lines, except
 * that records are formatted with the chosen delimiter. WriteListText writes to a descriptor the
 * caller owns and leaves it open. SaveListText opens the file for append or overwrite, shows a
 * progress text for long lists, and closes the file afterwards. Both return false once any write
 * has failed.
 */
#include "core/list_file.h"
#include "core/list_file_format.h"
#include "core/list_file_io.h"
#include "platform/ui_seam.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/progress.h"

namespace nvk {

namespace {

constexpr std::int32_t kPatienceRows = 1000;
constexpr char kWriteFailed[] = "The list file could not be written completely.";
constexpr std::string_view kCrLf = "\r\n";

class LineWriter {
 public:
  explicit LineWriter(SeqWriter& out) : out_(out) {}
  void Line(std::string_view text = {}) {
    out_.Write(text);
    out_.Write(kCrLf);
  }

 private:
  SeqWriter& out_;
};

void WriteBlock(TFunc& f, const TextListOptions& options, SeqWriter& out) {
  const bool isText = f.FuncId == kKindText;
  // Only the first character of the delimiter is used; an empty delimiter stays empty.
  const std::string delimiter = options.Delimiter.substr(0, 1);
  LineWriter w(out);
  w.Line();
  w.Line(std::string(59, ' ') + FormatDateHeader(options.SavedAt));
  w.Line();
  w.Line("Norvalek 2.80");
  w.Line();
  w.Line();
  w.Line(f.ListTitle);
  w.Line(RepeatChar(f.ListTitle, '-'));
  w.Line();
  w.Line();
  if (isText) {
    w.Line("Text to Find: " + TextToFindLine(f));
    w.Line();
    w.Line();
  }
  const std::int32_t count = f.RecordCount();
  // The loop stops as soon as a write has failed, so nothing more is written after the first
  // error.
  for (std::int32_t i = 0; i < count && out.Ok(); ++i) {
    Ui().ProcessEvents();
    // Folder and synchronisation rows have no text; they are left out.
    FormattedRow row = f.FormatRecordSeparated(i, delimiter);
    if (!row.HasText) continue;
    w.Line((f.IsDeleted(i) ? "-" : " ") + row.Text);
  }
  w.Line();
  w.Line();
  w.Line(f.SummaryText());
  if (isText) w.Line(f.SecondText());
}

}  // namespace

std::string TextToFindLine(const TFunc& f) {
  TListFileHeader header{};
  // The text to find is taken from the list header the function fills in.
  f.PutListHeader(header);
  const TTextBlock block = header.Text;
  // In text mode the plain search text is shown; otherwise the stored hex text is shown.
  if (block.TextMode) return std::string(TextToFind(block));
  return block.HexText.str();
}

bool WriteListText(TFunc& f, int fd, const TextListOptions& options) {
  SeqWriter out(fd);
  WriteBlock(f, options, out);
  return out.Flush();
}

bool SaveListText(TFunc& f, std::string_view fileName, const TextListOptions& options) {
  UniqueFd fd = OpenEngineFile(fileName, options.Append ? OpenMode::Append : OpenMode::Overwrite);
  if (!fd.Valid()) {
    ErrorMsg(32);
    return false;
  }
  const bool patience = f.RecordCount() > kPatienceRows;
  TMsg2 progress;
  if (patience) {
    progress.SetText(GetMsg(20));
    progress.Show();
  }
  bool ok;
  {
    // The writer's scope ends before Reset, so its buffer has been written before the file is
    // closed.
    SeqWriter out(fd.Get());
    WriteBlock(f, options, out);
    ok = out.Flush();
  }
  ok = fd.Reset() && ok;
  if (patience) progress.Hide();
  if (!ok) ErrorText(kWriteFailed);
  return ok;
}

}  // namespace nvk
