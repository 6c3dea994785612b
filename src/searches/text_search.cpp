#include "searches/text_search.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "core/options_record.h"
#include "platform/listing.h"
#include "platform/paths.h"
#include "platform/ui_seam.h"
#include "platform/zip_archive.h"
#include "services/formatting.h"
#include "services/messages.h"
#include "services/system_folders.h"
#include "services/user_abort.h"

namespace nvk {

namespace {

constexpr std::string_view kFoundTexts = "Found texts: ";

std::string WithBackslash(std::string_view folder) {
  std::string s(folder);
  if (s.empty() || s.back() != '\\') s += '\\';
  return s;
}

// Fills up to size bytes unless the file ends first; a short read is not the file's end.
// Stops without the read that would see the end once the expected bytes are in.
std::int64_t ReadBlock(int fd, char* buf, std::size_t size, std::int64_t expected) {
  std::size_t got = 0;
  while (got < size) {
    if (expected > 0 && static_cast<std::int64_t>(got) >= expected) break;
    const ssize_t n = read(fd, buf + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return static_cast<std::int64_t>(got);
}

// Opens a file for reading without touching its access time where the system allows it.
int OpenForReading(int dirFd, const char* path) {
  constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  const int fd = openat(dirFd, path, kFlags | O_NOATIME);
  if (fd >= 0 || errno != EPERM) return fd;
  return openat(dirFd, path, kFlags);
}

// The effective number of context lines: the box's number when it is ticked and above 0.
int ContextLines(std::uint8_t on, std::uint8_t count) {
  return on && count > 0 ? std::min<int>(count, 9) : 0;
}

}  // namespace

TText::TText()
    : TFunc("TextEasyPar", "TextExtPar", "Search Text", "Found Texts", false, kTextRecSize),
      TextDlg("TextPar1"),
      TextPar(TextDlg.Block),
      textList_(std::make_unique<TVLM>(kTextRecSize, kListReserve)) {
  FuncId = "TEXT";
  ApplyTextDefaults(TextPar);
}

TText::~TText() = default;

void TText::ConnectEvents() {
  // The data of a file is taken when it is opened: the walk need not look it up.
  Walker.SetFileDataLater(FilterJudgesByName());
  Walker.SetEvents([this](const std::string& f, const TFileInfo& e) { OnFile(f, e); }, PageFilter(),
                   [this](const std::string& f) { ShowProgress(f); }, [this] { IdleStep(); });
}

void TText::ShowProgress(const std::string& folder) {
  if (progress_)
    progress_->SetLines("", ShownPath(folder),
                        std::string(kFoundTexts) + std::to_string(FoundTexts));
  else
    Ui().ProcessEvents();
}

TextDialogInput TText::LoadTextParameters(RecordStore& store) {
  TextDlg.Load(store);
  return ShowTextDialog(TextPar);
}

void TText::SetTextDialogInput(TextDialogInput input, RecordStore& store) {
  input_ = std::move(input);
  inputStore_ = &store;
}

ParamDecision TText::TakeTextDialog(TextDialogInput input, RecordStore& store) {
  SetTextDialogInput(std::move(input), store);
  (void)GetParameters();
  return decision_;
}

bool TText::GetParameters() {
  // The input is taken once; without one the dialog shows the parameters in use.
  const TextDialogInput input = input_ ? *input_ : ShowTextDialog(TextPar);
  RecordStore* store = inputStore_;
  input_.reset();
  inputStore_ = nullptr;
  // A refused dialog leaves the parameters in use as they were.
  TTextBlock block = TextPar;
  decision_ = ReadTextDialog(input, block);
  if (!decision_.Ok) return false;
  TextPar = block;
  if (store) (void)TextDlg.Store(*store);
  return true;
}

std::string TText::SearchedText() const {
  return TextPar.TextMode ? std::string(TextToFind(TextPar)) : TextPar.HexText.str();
}

std::unique_ptr<char[]> TText::AllocateBlock(std::size_t size) {
  return std::unique_ptr<char[]>(new (std::nothrow) char[size]);
}

void TText::Execute() {
  PrepareRun();
  ConnectEvents();
  textList_->Clear();
  SearchedCount = 0;
  FoundTexts = 0;
  linesShown_ = false;

  before_ = ContextLines(TextPar.LinesBeforeOn, TextPar.LinesBefore);
  after_ = ContextLines(TextPar.LinesAfterOn, TextPar.LinesAfter);
  showLines_ = before_ > 0 || after_ > 0 || TextPar.ShowLines || TextPar.ShowLineNumbers;

  TextScanSettings settings;
  settings.Pattern = TextToFind(TextPar);
  settings.FoldCase = !TextPar.MatchCase && TextPar.TextMode;
  settings.WholeWords = TextPar.WholeWords != 0;
  settings.OnlyOnePerFile = TextPar.OnlyOnePerFile != 0;
  settings.Before = before_;
  settings.After = after_;

  // Three tries, halving the size after each failure.
  std::size_t size = kBlockSize;
  for (int tries = 0; tries < 3 && !buffer_; ++tries, size /= 2) {
    buffer_ = AllocateBlock(size);
    bufferSize_ = size;
  }
  if (!buffer_) {
    ErrorMsg(8);
    return;
  }
  scanner_ = std::make_unique<TextScanner>(settings, static_cast<LineSink&>(*this));

  Walker.SetArchiveSearch(FuncId, Options.SearchZip != 0);
  Walker.Init(WalkParams(FolderReport::Skip));
  {
    TMsg4 progress;
    progress_ = &progress;
    progress.SetPercent(0);
    progress.SetLine4("");
    progress.Show();
    progress.SetLine1("Searching '" + SearchedText() + "'");
    Walker.Run();
    progress_ = nullptr;
  }
  scanner_.reset();
  buffer_.reset();

  if (FoundTexts == 0) {
    InfoText(GetMsg(26) + "\r" + GetMsg(25) + std::to_string(SearchedCount));
    return;
  }
  OpenResultList();
}

void TText::OnFile(const std::string& folder, const TFileInfo& entry) {
  if (!buffer_ || !scanner_) return;
  folder_ = &folder;
  entry_ = &entry;
  size_ = entry.Size;
  date_ = entry.Date;
  attr_ = entry.Attr;
  const std::string name = entry.Name.str();
  const bool oneComponent =
      name.find('\\') == std::string::npos && name.find('/') == std::string::npos;
  if (!entry.InZip && oneComponent && Walker.FolderFd() >= 0) {
    // The name is one component of the Linux path: opened beside the folder's handle, the
    // folder's path is not looked up again for every file in it.
    SearchFile(OpenForReading(Walker.FolderFd(), name.c_str()), name, true);
  } else if (const std::optional<std::string> path = ToLinuxPath(WithBackslash(folder) + name)) {
    if (entry.InZip)
      SearchMember(*path, entry);
    else
      SearchFile(OpenForReading(AT_FDCWD, path->c_str()), name, true);
  }
  folder_ = nullptr;
  entry_ = nullptr;
}

// The member goes to a temporary file, which is always deleted afterwards.
void TText::SearchMember(const std::string& archivePath, const TFileInfo& entry) {
  const TZipEntryRec member = entry.ZipEntry;
  const std::string temp = GetTempFile();
  if (temp.empty()) return;
  bool extracted;
  {
    TmyArchiveHdl archive(archivePath);
    extracted = archive.Extract(member.EntryInfo, temp);
  }
  if (extracted) SearchFile(OpenForReading(AT_FDCWD, temp.c_str()), member.EntryName.view(), false);
  std::remove(temp.c_str());
}

void TText::SearchFile(int fd, std::string_view shownName, bool ownData) {
  // Regular files only: a FIFO or a device must never block the run.
  if (fd < 0) return;
  DirEntry data;
  data.Name = shownName;
  if (!FetchOpenFileData(fd, data)) {
    close(fd);
    return;
  }
  if (ownData) {
    size_ = data.Size;
    date_ = data.Date > 0 ? data.Date : 0;
    attr_ = data.Attr;
  }
  ++SearchedCount;
  // The size when opened tells when the last block is in (some files say 0 and still
  // hold bytes: those are read to their end).
  const std::int64_t expected = data.Size;
  const bool bar = expected > kBarThreshold && progress_;
  if (bar) {
    progress_->ShowBar();
    progress_->SetLine4(std::string(shownName) + " Size: " + FormatSize(false, expected));
  }
  Ui().ProcessEvents();
  scanner_->BeginFile();
  newFile_ = true;
  const std::size_t want = bufferSize_ - 1;
  std::int64_t done = 0;
  for (;;) {
    const std::int64_t n = ReadBlock(fd, buffer_.get(), want, expected - done);
    if (n <= 0) break;
    done += n;
    const bool more = scanner_->ScanBlock(buffer_.get(), static_cast<std::size_t>(n));
    FoundTexts = static_cast<std::int32_t>(scanner_->Matches());
    if (bar)
      progress_->SetPercent(static_cast<std::uint8_t>(
          std::min<std::int64_t>(100, (done * 100 + expected / 2) / expected)));
    Ui().ProcessEvents();
    // A short block is the file's end.
    if (!more || UserAbort || n < static_cast<std::int64_t>(want) ||
        (expected > 0 && done >= expected))
      break;
  }
  // Also after Cancel: a hit already counted keeps its line.
  scanner_->EndFile();
  FoundTexts = static_cast<std::int32_t>(scanner_->Matches());
  close(fd);
  if (bar) {
    progress_->SetPercent(0);
    progress_->HideBar();
    progress_->SetLine4("");
  }
}

TTextResultRec TText::RowOfCurrentFile() const {
  TTextResultRec rec{};
  rec.Name = entry_->Name.view();
  rec.Folder = WithBackslash(*folder_);
  rec.Size = size_;
  rec.Attr = attr_;
  rec.Time = date_;
  return rec;
}

// Writes the file record before the first line of a file, then the line when lines are
// shown.
void TText::Line(LineRole role, std::int32_t number, std::string_view text) {
  if (newFile_) {
    if (linesShown_ && showLines_) {
      TTextResultRec separator;
      std::memset(static_cast<void*>(&separator), 0, sizeof separator);
      separator.Kind = rkSeparator;
      (void)textList_->Add(&separator);
      linesShown_ = false;
    }
    ++FoundCount;
    FoundSize += size_;
    newFile_ = false;
    TTextResultRec file = RowOfCurrentFile();
    file.Colour = 0;
    if (entry_->InZip) {
      file.Kind = rkZipMember;
      file.InZip = 1;
      file.ZipEntry = entry_->ZipEntry;
    } else {
      file.Kind = rkFile;
    }
    (void)textList_->Add(&file);
  }
  if (!showLines_) return;
  std::string prefix = TextPar.ShowLineNumbers ? std::to_string(number) + ":" : std::string();
  text = text.substr(0, kMaxSinkLine - std::min(prefix.size(), kMaxSinkLine));
  TTextResultRec row = RowOfCurrentFile();
  row.Line = "  " + prefix + std::string(text);
  row.Kind = rkTextLine;
  const bool context = before_ > 0 || after_ > 0;
  row.Colour = role == LineRole::Hit && context ? clRed : clBlue;
  (void)textList_->Add(&row);
  linesShown_ = true;
}

}  // namespace nvk
