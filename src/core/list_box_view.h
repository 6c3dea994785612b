// What the engine needs of the list control showing a result list: its selection.
#pragma once

#include <cstdint>

namespace nvk {

class ListBoxView {
 public:
  virtual ~ListBoxView() = default;
  virtual std::int32_t SelectedCount() const = 0;
  virtual bool IsSelected(std::int32_t index) const = 0;
  virtual void SetSelected(std::int32_t index, bool selected) = 0;
};

}  // namespace nvk
