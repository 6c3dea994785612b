// Builds small zip archives for tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nvk::test {

// Members as (path inside the archive, content), deflated; false when libzip failed.
bool MakeZip(const std::string& file,
             const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace nvk::test
