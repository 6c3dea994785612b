// The record operations of the text search over its own list of text records.
#include <cstring>

#include "core/list_file_format.h"
#include "core/record_format.h"
#include "searches/text_search.h"

namespace nvk {

bool TText::ReadText(std::int32_t index, TTextResultRec& rec) {
  return ReadRecord(textList_.get(), index, rec);
}

void TText::WriteText(std::int32_t index, const TTextResultRec& rec) {
  WriteRecord(textList_.get(), index, rec);
}

// The read result and the four record kinds listed go to TakeRecordFields; separator records are
// not among those kinds.
bool TText::GetRecordFields(std::int32_t index, RecordFields& out) {
  TTextResultRec rec;
  const bool read = ReadText(index, rec);
  return TakeRecordFields(read, rec, {rkFile, rkTextLine, rkDeleted, rkZipMember}, out);
}

FormattedRow TText::FormatRecord(std::int32_t index) {
  return FormatTextRow(index, nullptr);
}

FormattedRow TText::FormatRecordSeparated(std::int32_t index, std::string_view separator) {
  return FormatTextRow(index, &separator);
}

// A null separator gives the default row layout. A failed read or an unknown kind returns the row
// as it was constructed, without setting HasText.
FormattedRow TText::FormatTextRow(std::int32_t index, const std::string_view* separator) {
  FormattedRow row;
  TTextResultRec rec;
  if (!ReadText(index, rec)) return row;
  switch (rec.Kind) {
    case rkSeparator:
      // A separator has HasText set but no text, so it takes up an empty line between files.
      row.HasText = true;
      return row;
    case rkTextLine:
      // A text line shows only its stored line text, in its own colour.
      row.Text = rec.Line.str();
      row.Colour = rec.Colour;
      row.HasText = true;
      return row;
    case rkFile:
    case rkDeleted:
    case rkZipMember:
      break;
    default:
      return row;
  }
  // File, deleted and zip member records are all formatted by RecordRowText, with the separator
  // passed along.
  row.Text = RecordRowText(rec, separator);
  row.Colour = rec.Colour;
  row.HasText = true;
  return row;
}

std::string TText::SecondText() {
  // With FoundTexts 3 this gives " Found texts:  3       Text to Find: " followed by
  // SearchedText().
  return std::string(" Found texts:  ") + std::to_string(FoundTexts) +
         "       Text to Find: " + SearchedText();
}

std::int32_t TText::RecordCount() {
  return textList_->Count();
}

void TText::MarkDeleted(std::int32_t index) {
  MarkRecordDeleted<TTextResultRec>(textList_.get(), index);
}

void TText::Rename(std::int32_t index, std::string_view folder, std::string_view name) {
  RenameRecord<TTextResultRec>(textList_.get(), index, folder, name);
}

std::uint8_t TText::GetKind(std::int32_t index) {
  TTextResultRec rec;
  // An index that cannot be read gives kind 0.
  return ReadText(index, rec) ? rec.Kind : 0;
}

TVLM* TText::SavedList() {
  return textList_.get();
}

void TText::PutListHeader(TListFileHeader& header) const {
  // PutListHeader and TakeListHeader are inverses. TextPar refers into TextDlg, so loading a list
  // also changes the parameters the text dialog holds.
  header.TextCounter = FoundTexts;
  header.Text = TextPar;
}

void TText::TakeListHeader(const TListFileHeader& header) {
  FoundTexts = header.TextCounter;
  TextPar = header.Text;
}

}  // namespace nvk
