// Sorting the walked files of the group synchronisation and gathering them into groups of
// same-named files of one language whose contents differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "lists/list_manager.h"
#include "lists/result_records.h"

namespace nvk {

// Row states of the synchronisation list, each with its colour.
enum SyncState : std::uint8_t {
  ssIncluded = 0,
  ssSeparator = 1,
  ssExcluded = 4,
  ssOverwritten = 5,
};
std::uint32_t SyncStateColour(std::uint8_t state);

// The key that orders records of one upper-case name: name, language, version without
// leading zeros, date "yyyymmddhh:nn" (empty without a date) and size.
std::string SyncSortKey(const TSyncRec& rec);
// True when a sorts after b by upper-case name, then by key; the sort puts such a record
// first, so the list comes out in decreasing order.
bool SyncGreater(const TSyncRec& a, const TSyncRec& b);

// The buffers of the content comparison: two halves of one block.
struct CompareBuffers {
  std::unique_ptr<char[]> Block;
  std::size_t Half = 0;
  char* First() const { return Block.get(); }
  char* Second() const { return Block.get() + Half; }
};
// 122,880 bytes, halved after each failed allocation, three tries; empty when all fail.
CompareBuffers AllocateCompareBuffers(std::size_t bytes = 122880);

// The Linux path of a row's file (folder followed by name); empty when not mapped.
std::string SyncRowPath(const TSyncRec& rec);

// Walks the sorted list and appends every group (its first file as master, then each later
// file of the same name and language whose contents differ from it) to groups, with one
// separator row between groups. show is called with each file's path; the scan polls
// UserAbort. Returns the number of files placed as differing from their group's first file.
std::int32_t ScanGroups(TVLM& sorted, TVLM& groups, const CompareBuffers& buffers,
                        const std::function<void(const std::string&)>& show);

}  // namespace nvk
