#include "searches/content_groups.h"

#include <unordered_map>

namespace nvk {

namespace {

using Part = std::vector<std::size_t>;  // indexes into the files, ascending

class Classifier {
 public:
  Classifier(const std::vector<ContentSource>& files, std::int64_t size,
             const CompareBuffer& buffer, const ContentProgress& progress)
      : files_(files),
        size_(size),
        buffer_(buffer),
        progress_(progress),
        classes_(files.size(), -1) {}

  std::optional<std::vector<int>> Run() {
    std::vector<Part> parts = SplitByQuickSum();
    if (!Refine(parts, kPrefixHashBytes)) return std::nullopt;
    if (size_ > kPrefixHashBytes && !Refine(parts, size_)) return std::nullopt;
    for (const Part& part : parts) {
      if (!Confirm(part)) return std::nullopt;
    }
    return classes_;
  }

 private:
  std::vector<Part> SplitByQuickSum() {
    Part all(files_.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    for (const ContentSource& f : files_) {
      if (!f.QuickSum) return {all};
    }
    return Split(
        all, [this](std::size_t i) { return std::optional<std::uint64_t>(*files_[i].QuickSum); });
  }

  // Splits every part by the hash of its members' first limit bytes.
  bool Refine(std::vector<Part>& parts, std::int64_t limit) {
    std::vector<Part> next;
    bool stopped = false;
    for (const Part& part : parts) {
      if (stopped) break;
      for (Part& p : Split(part, [&](std::size_t i) -> std::optional<std::uint64_t> {
             if (stopped || !progress_(i)) {
               stopped = true;
               return std::nullopt;
             }
             return HashFile(files_[i].LinuxPath, size_, limit, buffer_.First(), buffer_.Half());
           }))
        next.push_back(std::move(p));
    }
    parts = std::move(next);
    return !stopped;
  }

  // Groups the members by key, keeping their order; members without a key, and members
  // alone with their key, are settled as classes of their own.
  template <typename KeyFn>
  std::vector<Part> Split(const Part& part, KeyFn key) {
    std::vector<Part> out;
    if (part.size() < 2) {
      Settle(part);
      return out;
    }
    std::unordered_map<std::uint64_t, std::size_t> where;
    for (std::size_t i : part) {
      const std::optional<std::uint64_t> k = key(i);
      if (!k) {
        classes_[i] = next_++;
        continue;
      }
      auto [it, fresh] = where.try_emplace(*k, out.size());
      if (fresh) out.emplace_back();
      out[it->second].push_back(i);
    }
    std::vector<Part> kept;
    for (Part& p : out) {
      if (p.size() < 2)
        Settle(p);
      else
        kept.push_back(std::move(p));
    }
    return kept;
  }

  void Settle(const Part& part) {
    for (std::size_t i : part) classes_[i] = next_++;
  }

  // Members that hash alike: each joins the first class whose latest member holds the same
  // bytes, else opens a class. Equal content is transitive, so one comparison per member
  // suffices unless two different contents share a hash.
  bool Confirm(const Part& part) {
    std::vector<std::size_t> latest;  // per class opened here: its latest member
    std::vector<int> ids;
    for (std::size_t i : part) {
      if (!progress_(i)) return false;
      std::size_t c = 0;
      while (c < latest.size() &&
             !SameContent(files_[latest[c]].LinuxPath, files_[i].LinuxPath, size_, buffer_))
        ++c;
      if (c == latest.size()) {
        latest.push_back(i);
        ids.push_back(next_++);
      }
      latest[c] = i;
      classes_[i] = ids[c];
    }
    return true;
  }

  const std::vector<ContentSource>& files_;
  std::int64_t size_;
  const CompareBuffer& buffer_;
  const ContentProgress& progress_;
  std::vector<int> classes_;
  int next_ = 0;
};

}  // namespace

std::optional<std::vector<int>> ContentClasses(const std::vector<ContentSource>& files,
                                               std::int64_t size, const CompareBuffer& buffer,
                                               const ContentProgress& progress) {
  return Classifier(files, size, buffer, progress).Run();
}

}  // namespace nvk
