// TText: the text search. Finds a text or a sequence of hex codes inside the files the walker
// accepts (and inside zip members) and lists the files with their found and context lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/search_function.h"
#include "core/text_params.h"
#include "lists/list_manager.h"
#include "lists/result_records.h"
#include "searches/text_scan.h"
#include "services/progress.h"

namespace nvk {

class TText : public TFunc, private LineSink {
 public:
  static constexpr std::size_t kBlockSize = 0x3C000;     // read buffer at first
  static constexpr std::int64_t kBarThreshold = 512000;  // larger files show the bar
  static constexpr std::uint16_t kTextRecSize = sizeof(TTextResultRec);

  TText();
  ~TText() override;

  void ConnectEvents() override;
  void ShowProgress(const std::string& folder) override;
  bool GetParameters() override;
  void Execute() override;
  bool GetRecordFields(std::int32_t index, RecordFields& out) override;
  FormattedRow FormatRecord(std::int32_t index) override;
  FormattedRow FormatRecordSeparated(std::int32_t index, std::string_view separator) override;
  std::string SecondText() override;
  std::int32_t RecordCount() override;
  void MarkDeleted(std::int32_t index) override;
  void Rename(std::int32_t index, std::string_view folder, std::string_view name) override;
  std::uint8_t GetKind(std::int32_t index) override;
  // List files carry the text list, the found-text count and the text block.
  TVLM* SavedList() override;
  void PutListHeader(TListFileHeader& header) const override;
  void TakeListHeader(const TListFileHeader& header) override;

  // The text dialog: LoadTextParameters gives what it shows when it opens; the dialog (or
  // the command line) hands its controls to SetTextDialogInput, and the next GetParameters
  // checks them, stores the block under "TextPar1" and leaves the decision in TextDecision.
  TextDialogInput LoadTextParameters(RecordStore& store);
  void SetTextDialogInput(TextDialogInput input, RecordStore& store);
  const ParamDecision& TextDecision() const { return decision_; }
  // SetTextDialogInput and GetParameters in one.
  ParamDecision TakeTextDialog(TextDialogInput input, RecordStore& store);

  // The walker's hit handler: searches one file or zip member.
  void OnFile(const std::string& folder, const TFileInfo& entry);

  // The text list and the text shown for the search: the text, or the hex codes as typed.
  TVLM& TextList() { return *textList_; }
  std::string SearchedText() const;

  std::int32_t SearchedCount = 0;  // files opened and read in this run
  TText1Dlg TextDlg;
  TTextBlock& TextPar;          // the parameter record inside TextDlg
  std::int32_t FoundTexts = 0;  // matches in this run

 protected:
  // One try at the read buffer; empty when the memory is not there.
  virtual std::unique_ptr<char[]> AllocateBlock(std::size_t size);

 private:
  void Line(LineRole role, std::int32_t number, std::string_view text) override;
  // Searches a file opened for reading (-1: nothing to search) if it is a regular file, and
  // closes it. ownData: the found row takes the file's size, date and attributes as opened.
  void SearchFile(int fd, std::string_view shownName, bool ownData);
  void SearchMember(const std::string& archivePath, const TFileInfo& entry);
  TTextResultRec RowOfCurrentFile() const;
  bool ReadText(std::int32_t index, TTextResultRec& rec);
  void WriteText(std::int32_t index, const TTextResultRec& rec);
  FormattedRow FormatTextRow(std::int32_t index, const std::string_view* separator);

  std::unique_ptr<TVLM> textList_;
  std::optional<TextDialogInput> input_;
  RecordStore* inputStore_ = nullptr;
  ParamDecision decision_;

  // Run state.
  std::unique_ptr<char[]> buffer_;
  std::size_t bufferSize_ = 0;
  std::unique_ptr<TextScanner> scanner_;
  TMsg4* progress_ = nullptr;
  int before_ = 0, after_ = 0;
  bool showLines_ = false;
  bool linesShown_ = false;  // a separator is due before the next file record
  bool newFile_ = false;     // no file record written yet for the current file
  const std::string* folder_ = nullptr;
  const TFileInfo* entry_ = nullptr;
  // The current file's data as its rows show it.
  std::int64_t size_ = 0;
  double date_ = 0;
  std::uint16_t attr_ = 0;
};

}  // namespace nvk
