#pragma once

#include <memory>
#include <span>
#include <vector>

#include "quillmark/platform/data/field_data.h"

namespace quillmark {

/// Appends the packed form of a value: a tag byte, and no more bytes than the value needs.
void PackFieldData(const TFieldData& data, std::string& record);

/// Records in packed form, at a cost of a pointer each beyond their bytes. They never move, so what
/// has been read stays valid while more are added.
class TRecordStore {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  /// About how much memory the records take.
  std::size_t ByteCount() const { return byte_count_; }

  /// Adds a record made by `PackFieldData`, one call for each field.
  void Add(std::string_view record);
  /// Unpacks a record; `values` has one element for each of its fields.
  void Read(int index, std::span<TFieldData> values) const;

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<const char*> records_;
  std::size_t block_size_ = 0;  // Of the last block, as is the next.
  std::size_t block_used_ = 0;
  std::size_t byte_count_ = 0;
};

}  // namespace quillmark
