// The text scan written byte by byte, step for step as the search is described, to check the
// fast scanner against.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/upper_case.h"
#include "searches/text_scan.h"

namespace nvk::test {

// One reported line; the defaulted == lets whole recordings be compared.
struct ScanLine {
  LineRole Role;
  std::int32_t Number;
  std::string Text;
  bool operator==(const ScanLine&) const = default;
};

// Records what a scanner reports as "H3:text" (hit) or "C2:text" (context).
class RecordingSink : public LineSink {
 public:
  // The text is copied, because the view is only used within this call.
  void Line(LineRole role, std::int32_t number, std::string_view text) override {
    Lines.push_back({role, number, std::string(text)});
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const ScanLine& l : Lines)
      out.push_back((l.Role == LineRole::Hit ? "H" : "C") + std::to_string(l.Number) + ":" +
                    l.Text);
    return out;
  }
  std::vector<ScanLine> Lines;
};

// Calls must go BeginFile, then ScanBlock for each block in order until it returns false, then
// EndFile. Each block is matched on its own: the partial match, the current word and the line
// start are reset per block, so text split between blocks is not found. Line numbers, the ring of
// lines before, and the counts of lines after carry over from block to block.
class ReferenceScanner {
 public:
  ReferenceScanner(const TextScanSettings& s, LineSink& sink) : s_(s), sink_(sink) {
    // The pattern is upper-cased once; when case is folded, it is compared with the upper-cased
    // block.
    pat_ = s.FoldCase ? CharUpperA(s.Pattern) : s.Pattern;
  }

  void BeginFile() {
    lineNo_ = lastRep_ = 0;
    foundInLine_ = afterMode_ = skipRest_ = haveBlock_ = false;
    // An empty pattern marks the file done, so ScanBlock returns false at once and nothing is
    // found.
    done_ = pat_.empty();
    ring_.clear();
    afterRem_ = afterToWrite_ = 0;
  }

  bool ScanBlock(const std::string& block) {
    if (done_) return false;
    // An empty block changes no state and lets scanning go on.
    if (block.empty()) return true;
    buf_ = block;
    up_ = Up(block);  // upper case is of whole characters: the block at once
    haveBlock_ = true;
    // lineStart_ at 0 means a line begun in an earlier block is shown only from this block's
    // start, as in "dhit".
    lineStart_ = 0;
    partial_ = 0;
    word_.clear();
    inWord_ = skipping_ = false;
    // After a hit with OnlyOnePerFile, the lines after it are still owed, so this block only
    // supplies them.
    if (afterMode_) {
      AfterContext(0);
      return !done_;
    }
    const std::size_t L = pat_.size();
    for (std::size_t i = 0; i < buf_.size(); ++i) {
      const char c = buf_[i];
      if (!s_.WholeWords) {
        const char u = up_[i];
        // partial_ counts the bytes matched so far. On a mismatch only the breaking byte is tried
        // against the pattern's first byte. For "aab" in "aaab": a and a match; the third a breaks
        // the match and restarts it at 1; then b is not a, so no match is found.
        if (u == pat_[partial_]) {
          if (partial_ == L - 1) {
            partial_ = 0;
            Match(i);
          } else {
            ++partial_;
          }
        } else if (partial_ > 0) {
          partial_ = 0;
          if (u == pat_[0]) partial_ = 1;
        }
      } else if (Delim(c)) {
        if (inWord_ && !skipping_ && word_.size() == L && Up(word_) == pat_) Match(i);
        inWord_ = skipping_ = false;
        word_.clear();
      } else if (!inWord_) {
        inWord_ = true;
        word_ = c;
      } else if (!skipping_) {
        word_ += c;
        if (word_.size() > L) skipping_ = true;
      }
      // A match may have finished the file or switched to lines-after mode; the rest of the block
      // is then not scanned.
      if (done_ || afterMode_) return !done_;
      // The line feed is handled after the match test, so a pattern ending in '\n' marks the line
      // that the feed ends. Control bytes are blanked in buf_ only after being compared, which is
      // why the shown line has blanks.
      if (c == '\n')
        LineFeed(i);
      else if (static_cast<unsigned char>(c) < 32)
        buf_[i] = ' ';
    }
    return true;
  }

  // A word at the very end of the file has no delimiter after it, so it is matched only here. A
  // hit on a last line without a feed is also reported here.
  void EndFile() {
    if (done_ || afterMode_ || !haveBlock_) return;
    if (s_.WholeWords && inWord_ && !skipping_ && Up(word_) == pat_) {
      Match(buf_.size());
      if (done_ || afterMode_) return;
    }
    if (!foundInLine_) return;
    ++lineNo_;
    WriteBefore();
    Emit(LineRole::Hit, lineNo_, Blank(buf_.substr(lineStart_)));
  }

  std::int64_t Matches() const { return matches_; }

 private:
  std::string Up(const std::string& w) const { return s_.FoldCase ? CharUpperA(w) : w; }
  static bool Delim(char c) { return IsWordDelimiter(static_cast<unsigned char>(c)); }
  static std::string Blank(std::string t) {
    for (char& c : t)
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    return t;
  }
  void Emit(LineRole role, std::int32_t n, const std::string& text) {
    sink_.Line(role, n, std::string_view(text).substr(0, kMaxSinkLine));
  }

  // Every hit is counted. Without OnlyOnePerFile, the line is only flagged and reported at its
  // line feed. With it, the line is reported at once, up to the next feed or the block's end, and
  // scanning then stops or turns to the lines after.
  void Match(std::size_t i) {
    ++matches_;
    foundInLine_ = true;
    if (!s_.OnlyOnePerFile) return;
    ++lineNo_;
    WriteBefore();
    std::size_t j = i;
    while (j < buf_.size() && buf_[j] != '\n') ++j;
    Emit(LineRole::Hit, lineNo_, Blank(buf_.substr(lineStart_, j - lineStart_)));
    if (s_.After == 0) {
      done_ = true;
      return;
    }
    afterMode_ = true;
    afterToWrite_ = s_.After;
    // If the hit line runs on into the next block, the rest of it up to its first feed is skipped
    // rather than shown as a line of its own.
    if (j < buf_.size())
      AfterContext(j + 1);
    else
      skipRest_ = true;
  }

  // Writes up to afterToWrite_ lines, each ended by a feed; an unfinished line at the block's end
  // is not written. The file is done once the count reaches zero.
  void AfterContext(std::size_t from) {
    while (afterToWrite_ > 0) {
      const std::size_t lf = buf_.find('\n', from);
      if (lf == std::string::npos) break;
      if (skipRest_) {
        skipRest_ = false;
      } else {
        ++lineNo_;
        Emit(LineRole::Context, lineNo_, Blank(buf_.substr(from, lf - from)));
        --afterToWrite_;
      }
      from = lf + 1;
    }
    if (afterToWrite_ == 0) {
      afterMode_ = false;
      done_ = true;
    }
  }

  // A flagged line is written after its lines before, empties the ring and starts the count of
  // lines after. Otherwise a line is written as context while that count lasts, or else is kept in
  // a ring of the last Before lines, each cut to 80 bytes.
  void LineFeed(std::size_t i) {
    ++lineNo_;
    const std::string line = buf_.substr(lineStart_, i - lineStart_);
    if (foundInLine_) {
      WriteBefore();
      Emit(LineRole::Hit, lineNo_, line);
      lastRep_ = lineNo_;
      // Clearing here, and never pushing lines after into the ring, keeps a context line from
      // being written twice.
      ring_.clear();
      afterRem_ = s_.After;
      foundInLine_ = false;
    } else if (afterRem_ > 0) {
      Emit(LineRole::Context, lineNo_, line);
      lastRep_ = lineNo_ - 1;
      --afterRem_;
    } else if (s_.Before > 0) {
      if (static_cast<int>(ring_.size()) == s_.Before) ring_.pop_front();
      ring_.push_back(line.substr(0, 80));
    }
    lineStart_ = i + 1;
  }

  void WriteBefore() {
    if (s_.Before == 0 || ring_.empty() || lineNo_ - lastRep_ == 0) return;
    const int k = static_cast<int>(ring_.size());
    for (int j = 0; j < k; ++j) {
      std::int32_t n = lineNo_ - (k - j);
      Emit(LineRole::Context, n < 1 ? 1 : n, ring_[j]);
    }
  }

  TextScanSettings s_;
  LineSink& sink_;
  std::string pat_, buf_, up_, word_;  // up_: buf_ as compared
  std::int64_t matches_ = 0;
  std::int32_t lineNo_ = 0, lastRep_ = 0;
  bool foundInLine_ = false, afterMode_ = false, skipRest_ = false, done_ = false;
  bool haveBlock_ = false, inWord_ = false, skipping_ = false;
  int afterRem_ = 0, afterToWrite_ = 0;
  std::deque<std::string> ring_;
  // partial_ indexes the next pattern byte to match; lineStart_ is where the current line begins
  // in buf_.
  std::size_t lineStart_ = 0, partial_ = 0;
};

}  // namespace nvk::test
