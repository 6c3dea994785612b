// TFind: the file search, every file and folder that passes the name, attribute, size and
// date filters.
#pragma once

#include "core/search_function.h"

namespace nvk {

class TFind : public TFunc {
 public:
  TFind();

  void ConnectEvents() override;
  void Execute() override;
  // The walker's hit handler.
  void OnFileFound(const std::string& folder, const TFileInfo& entry);
};

}  // namespace nvk
