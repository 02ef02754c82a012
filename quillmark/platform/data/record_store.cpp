/*
 * Packs the fields of a record into one run of bytes and keeps such runs in blocks of memory.
 * `PackFieldData` appends one field at a time through `TPacker`; `Add` copies the finished record
 * into the last block and keeps a pointer to its start; `Read` walks from there with a
 * `TUnpacker`. No length is stored beside a record, so packer and unpacker must agree on each tag
 * and the bytes after it. Texts and blobs come back as views into the blocks, valid only as long
 * as those are.
 */
#include "quillmark/platform/data/record_store.h"

#include <algorithm>
#include <cstring>

#include "quillmark/platform/runtime/heap_advice.h"

namespace quillmark {
namespace {

// Blocks grow with the store, so that a result of ten records stays small.
constexpr std::size_t kSmallestBlock = 256;
/// Room for the records and blocks of a small result, which grows as any vector beyond it.
constexpr std::size_t kFirstRecords = 16;
constexpr std::size_t kFirstBlocks = 4;
constexpr std::size_t kLargestBlock = 1 << 20;

// Null and the booleans are complete in their tag, so they take one byte. A new tag needs a case
// in both `TPacker` and `TUnpacker::Read`.
enum class Tag : char {
  kNull,
  kFalse,
  kTrue,
  kPositive,
  kNegative,
  kFloat,
  kDateTime,
  kText,
  kBlob
};

// A number takes seven bits of each byte, lowest first; the eighth says that more follow.
constexpr int kBitsPerByte = 7;
constexpr std::uint8_t kMoreFollows = 1 << kBitsPerByte;

class TPacker {
 public:
  explicit TPacker(std::string& out) : out_(out) {}

  void operator()(TNull) const { PutTag(Tag::kNull); }
  void operator()(bool value) const { PutTag(value ? Tag::kTrue : Tag::kFalse); }
  void operator()(std::int64_t value) const {
    // `~value` maps -1 to 0 and -300 to 299, so small negatives stay short and even the lowest
    // integer becomes non-negative.
    PutNumber(value < 0 ? Tag::kNegative : Tag::kPositive, value < 0 ? ~value : value);
  }
  void operator()(double value) const { PutDouble(Tag::kFloat, value); }
  void operator()(TDateTime value) const { PutDouble(Tag::kDateTime, value.Days); }
  void operator()(TTextView text) const { PutBytes(Tag::kText, text.Utf8); }
  void operator()(TBlobView blob) const { PutBytes(Tag::kBlob, blob.Bytes); }

 private:
  void PutTag(Tag tag) const { out_.push_back(static_cast<char>(tag)); }

  void PutNumber(Tag tag, std::uint64_t number) const {
    PutTag(tag);
    // 300 takes two bytes: its low seven bits, 44, give 172 with the flag, and the rest, 300 >> 7
    // = 2, ends the number.
    for (; number >= kMoreFollows; number >>= kBitsPerByte) {
      out_.push_back(static_cast<char>(number | kMoreFollows));
    }
    out_.push_back(static_cast<char>(number));
  }

  void PutDouble(Tag tag, double value) const {
    PutTag(tag);
    out_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void PutBytes(Tag tag, std::string_view bytes) const {
    PutNumber(tag, bytes.size());
    out_.append(bytes);
  }

  std::string& out_;
};

class TUnpacker {
 public:
  explicit TUnpacker(const char* record) : next_(record) {}

  void Read(TFieldData& value) {
    switch (static_cast<Tag>(*next_++)) {
      case Tag::kNull:
        value = Null;
        break;
      case Tag::kFalse:
        value = false;
        break;
      case Tag::kTrue:
        value = true;
        break;
      case Tag::kPositive:
        value = Number();
        break;
      case Tag::kNegative:
        value = ~Number();
        break;
      case Tag::kFloat:
        value = Double();
        break;
      case Tag::kDateTime:
        value = TDateTime{Double()};
        break;
      case Tag::kText:
        value = TTextView{Bytes()};
        break;
      case Tag::kBlob:
        value = TBlobView{Bytes()};
        break;
    }
  }

 private:
  std::int64_t Number() {
    std::int64_t number = 0;
    for (int shift = 0;; shift += kBitsPerByte) {
      const auto byte = static_cast<std::uint8_t>(*next_++);
      number |= std::int64_t{byte % kMoreFollows} << shift;
      if (byte < kMoreFollows) return number;
    }
  }

  double Double() {
    double value;
    // Fields are packed without padding, so a double may start at any address and has to be copied
    // out.
    std::memcpy(&value, next_, sizeof value);
    next_ += sizeof value;
    return value;
  }

  std::string_view Bytes() {
    const auto size = static_cast<std::size_t>(Number());
    next_ += size;
    return {next_ - size, size};
  }

  const char* next_;
};

}  // namespace

void PackFieldData(const TFieldData& data, std::string& record) {
  std::visit(TPacker(record), data);
}

void TRecordStore::Add(std::string_view record) {
  if (blocks_.empty()) blocks_.reserve(kFirstBlocks);
  // Without the first test, an empty record in an empty store would seem to fit a block that does
  // not exist.
  if (blocks_.empty() || record.size() > block_size_ - block_used_) {
    // A new block is about as large as all records so far, within the limits: a count of 5000
    // gives 5000 bytes. A record larger than that gets a block of exactly its own size.
    const std::size_t size =
        std::max(record.size(), std::clamp(byte_count_, kSmallestBlock, kLargestBlock));
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    block_size_ = size;
    block_used_ = 0;
  }
  char* place = blocks_.back().get() + block_used_;
  NoteHeapGrowth(place);
  // Most queries of a report are the sub-queries of its records, with a few records each.
  if (records_.empty()) records_.reserve(kFirstRecords);
  // Each block is its own allocation, so this pointer holds when either vector grows.
  records_.push_back(place);
  block_used_ += record.copy(place, record.size());
  byte_count_ += record.size() + sizeof place;
}

void TRecordStore::Read(int index, std::span<TFieldData> values) const {
  TUnpacker unpacker(records_[index]);
  // Only reading a field shows where the next one begins, so they are read in the order of
  // packing.
  for (TFieldData& value : values) unpacker.Read(value);
}

}  // namespace quillmark
