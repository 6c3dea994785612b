// Runs the built nvk program on a fixture tree and collects its output.
#pragma once

#include <string>
#include <vector>

#include "support/temp_tree.h"

namespace nvk::test {

struct NvkResult {
  int Status = -1;
  std::string Out;
  std::string Err;
};

// One run of nvk and all it should give; "$C" and the like stand for the roots (Expand).
struct NvkCase {
  std::vector<std::string> Args;
  std::string Out;
  int Status;
  std::string Err;
};

// A tree with the drives C (tree/c), D (tree/d) and the removable E (tree/lists) and an
// empty data folder; nvk runs with
// only these variables set (and TZ=UTC, LC_ALL=C), stdin from input.
class NvkFixture {
 public:
  NvkFixture();

  NvkResult Nvk(const std::vector<std::string>& args, const std::string& input = "") const;
  // text with "$C", "$D", "$E" and "$T" replaced by the roots of C, D, E and the tree.
  std::string Expand(std::string text) const;
  // Runs c.Args and checks the whole output, the status and the error text.
  void ExpectRun(const NvkCase& c) const;

  TempTree tree;
  std::string drives;  // NVK_DRIVES
  std::string dataDir;
  std::string workDir;  // the folder nvk starts in; empty keeps the test's own
};

}  // namespace nvk::test
