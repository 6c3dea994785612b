// A record store kept in memory, standing in for the configuration store.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "core/record_store.h"

namespace nvk::test {

class MemoryStore : public RecordStore {
 public:
  bool Load(std::string_view key, void* buf, std::size_t size) override {
    auto it = records.find(std::string(key));
    if (it == records.end() || it->second.size() != size) return false;
    std::memcpy(buf, it->second.data(), size);
    return true;
  }
  bool Store(std::string_view key, const void* buf, std::size_t size) override {
    records[std::string(key)].assign(static_cast<const char*>(buf), size);
    return true;
  }

  std::map<std::string, std::string> records;
};

}  // namespace nvk::test
