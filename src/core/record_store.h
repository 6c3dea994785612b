// A keyed store of fixed-size records (the configuration store implements it).
#pragma once

#include <cstddef>
#include <string_view>

namespace nvk {

class RecordStore {
 public:
  virtual ~RecordStore() = default;
  // Copies the record stored under key into buf; false when there is none of that size.
  virtual bool Load(std::string_view key, void* buf, std::size_t size) = 0;
  // Stores size bytes under key; false when the store refuses it.
  virtual bool Store(std::string_view key, const void* buf, std::size_t size) = 0;
};

}  // namespace nvk
