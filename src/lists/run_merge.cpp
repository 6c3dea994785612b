#include "lists/run_merge.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace nvk {
namespace {

// A run as an input of the merge, read block by block.
class RunCursor {
 public:
  RunCursor(int fd, const SortedRun& run, std::uint16_t recSize, std::uint8_t* buf,
            std::int64_t recsPerBuf)
      : fd_(fd),
        next_(run.Offset),
        left_(run.Records),
        recSize_(recSize),
        buf_(buf),
        cap_(recsPerBuf) {}

  // Moves to the next record, refilling the buffer when it is used up.
  // false on a read error; Done() tells whether the run is exhausted.
  bool Advance() {
    if (++pos_ < held_) return true;
    if (left_ == 0) {
      done_ = true;
      return true;
    }
    std::int64_t want = std::min(left_, cap_);
    std::int64_t got = ReadFullAt(fd_, buf_, static_cast<std::size_t>(want * recSize_), next_);
    if (got < 0) return false;
    held_ = got / recSize_;
    if (held_ == 0) {  // the work file ended early
      errno = EIO;
      return false;
    }
    next_ += held_ * recSize_;
    left_ -= held_;
    pos_ = 0;
    return true;
  }
  bool Done() const { return done_; }
  const std::uint8_t* Current() const { return buf_ + pos_ * recSize_; }

 private:
  int fd_;
  std::int64_t next_;  // offset of the next unread part
  std::int64_t left_;  // records not yet read
  std::uint16_t recSize_;
  std::uint8_t* buf_;
  std::int64_t cap_;
  std::int64_t held_ = 0;
  std::int64_t pos_ = -1;
  bool done_ = false;
};

// Tournament of losers over the runs' current records: Winner() is the run whose
// record goes out next.
class LoserTree {
 public:
  LoserTree(std::vector<RunCursor>& runs, const RecordCompare& cmp)
      : runs_(runs), cmp_(cmp), k_(static_cast<int>(runs.size())), tree_(runs.size(), k_) {
    for (int i = k_ - 1; i >= 0; --i) Replay(i);
  }
  int Winner() const { return tree_[0]; }
  // Plays the winner's new record up the tree.
  void Replay(int s) {
    for (int t = (s + k_) / 2; t > 0; t /= 2)
      if (Beats(tree_[t], s)) std::swap(s, tree_[t]);
    tree_[0] = s;
  }

 private:
  // True when run a delivers before run b; k_ stands for a run below everything.
  bool Beats(int a, int b) const {
    if (a == k_) return true;
    if (b == k_) return false;
    if (runs_[a].Done()) return false;
    if (runs_[b].Done()) return true;
    int c = cmp_(runs_[a].Current(), runs_[b].Current());
    return c < 0 || (c == 0 && a < b);
  }

  std::vector<RunCursor>& runs_;
  const RecordCompare& cmp_;
  int k_;
  std::vector<int> tree_;
};

}  // namespace

bool MergeRuns(int workFd, const std::vector<SortedRun>& runs, std::uint16_t recSize,
               std::int64_t recsPerBuf, RecordWriter& out, const RecordCompare& cmp) {
  if (runs.empty()) return out.Flush();
  recsPerBuf = std::max<std::int64_t>(recsPerBuf, 1);
  auto bufs = TryAlloc(static_cast<std::size_t>(recsPerBuf * recSize) * runs.size());
  if (!bufs) {
    errno = ENOMEM;
    return false;
  }
  std::vector<RunCursor> cursors;
  cursors.reserve(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    cursors.emplace_back(workFd, runs[i], recSize, bufs.get() + i * recsPerBuf * recSize,
                         recsPerBuf);
    if (!cursors.back().Advance()) return false;
  }
  LoserTree tree(cursors, cmp);
  for (int w = tree.Winner(); !cursors[w].Done(); w = tree.Winner()) {
    if (!out.Put(cursors[w].Current())) return false;
    if (!cursors[w].Advance()) return false;
    tree.Replay(w);
  }
  return out.Flush();
}

}  // namespace nvk
