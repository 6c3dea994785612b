#include "core/recent_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nvk {
namespace {

using Names = std::vector<std::string>;

Names Slots(const TRecentNames& r) {
  Names s;
  for (const auto& slot : r.Names) s.push_back(slot.str());
  return s;
}

TEST(RecentNames, AddingFollowsTheSlotsAndWrapsRound) {
  struct Step {
    const char* add;
    Names slots;
    int last;
  } steps[] = {
      {"a", {"a", "", "", "", ""}, 0},
      {"b", {"a", "b", "", "", ""}, 1},
      {"a", {"a", "b", "", "", ""}, 1},   // exact duplicate: nothing changes
      {"A", {"a", "b", "A", "", ""}, 2},  // case counts
      {"c", {"a", "b", "A", "c", ""}, 3},
      {"d", {"a", "b", "A", "c", "d"}, 4},
      {"e", {"e", "b", "A", "c", "d"}, 0},  // the sixth overwrites slot 0
      {"f", {"e", "f", "A", "c", "d"}, 1},  // the seventh slot 1, the rest stay
      {"d", {"e", "f", "A", "c", "d"}, 1},
      {"", {"e", "f", "A", "c", "d"}, 1},  // an empty name is never added
  };
  TRecentNames r;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string("adding '") + s.add + "'");
    r.Add(s.add);
    EXPECT_EQ(Slots(r), s.slots);
    EXPECT_EQ(r.Last, s.last);
  }
  EXPECT_EQ(r.Listed(), (Names{"e", "f", "A", "c", "d"}));
}

TEST(RecentNames, ListedStopsAtTheFirstEmptySlot) {
  TRecentNames r;
  r.Names[0] = "x";
  r.Names[2] = "hidden";
  EXPECT_EQ(r.Listed(), Names{"x"});
  // A name after an index that is not the last one empties the following slot.
  r.Last = 0;
  r.Add("y");
  EXPECT_EQ(Slots(r), (Names{"x", "y", "", "", ""}));
}

TEST(RecentNames, DamagedIndexOrOverlongNameIsHarmless) {
  TRecentNames r;
  r.Add("a");
  r.Last = 200;  // as a damaged record may hold
  r.Add("b");
  EXPECT_EQ(Slots(r), (Names{"b", "", "", "", ""}));
  EXPECT_EQ(r.Last, 0);
  r.Add(std::string(151, 'n'));  // does not fit a slot
  r.Add(std::string(150, 'n'));
  EXPECT_EQ(r.Listed(), (Names{"b", std::string(150, 'n')}));
}

}  // namespace
}  // namespace nvk
