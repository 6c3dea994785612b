#include "core/list_print_text.h"

#include "core/list_file_fixture.h"

namespace nvk {
namespace {

using test::ListFileTest;

// A printed row reads like the list: the mark, the fields and the folder as a Linux path.
TEST_F(ListFileTest, PrintedRowsShowLinuxFolders) {
  RunFind();
  find.MarkDeleted(1);
  const std::string c = tree.path("c");
  const std::optional<std::string> expected[] = {
      " a.txt                  10 01/01/2000 12:00 A    " + c + "/",
      "-big.dat             1'234 01/01/2000 12:00 A    " + c + "/",
      std::nullopt,  // the folder row prints nothing
      " report.txt              7 01/01/2000 12:00 A    " + c + "/sub/",
  };
  for (std::int32_t row = 0; row < find.RecordCount(); ++row)
    EXPECT_EQ(PrintRowLine(find, row), expected[row]) << row;
  EXPECT_EQ(PrintFootLines(find).back(), " Files: 3 - 1251 Bytes");
}

}  // namespace
}  // namespace nvk
