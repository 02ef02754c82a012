/*
 * Encodes a key into bytes that serve as the key of a hash map, so that equal values give equal
 * bytes, except for floats, which give only a rounded bucket. Add stores the key's number and its
 * exact floats under these bytes. Find encodes its key in the same way, visits the buckets where
 * an equal float may lie and compares the floats there. Both overwrite the same scratch members,
 * so an encoding must be used before the next one starts.
 */
#include "quillmark/engine/generator/crosstab/value_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// A bucket is about a hundred tolerances wide, and round numbers lie in the middle of theirs.
constexpr double kBucketsPerUnit = 1 << 20;
/// Each float in the bytes may double the buckets to look at; further ones are only compared.
constexpr std::size_t kMostBucketedFloats = 4;

enum class TTag : char { kNull, kText, kInteger, kFloat, kNotANumber };

template <typename T>
void Append(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

double BucketOf(double value) {
  return std::round(value * kBucketsPerUnit) + 0.0;  // The addition turns -0 into 0.
}

// Equal infinities need the first test, since their difference is NaN and lies below no tolerance.
bool AreClose(double a, double b) { return a == b || std::abs(a - b) < kFloatTolerance; }

std::optional<std::int64_t> AsExactInteger(const Variant& value) {
  if (value.IsInteger() || value.IsBoolean()) return value.ToInt64();
  if (const auto parsed = value.IsString() ? TryStrToInt64(value.Text()) : std::nullopt) {
    return parsed;
  }
  const double number = value.ToDouble();
  // NaN fails the first test because it differs from itself. Infinity fails the second, which also
  // keeps the cast within the range where it is defined.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

}  // namespace

int TKXValueIndex::Add(Key key) {
  // A key that cannot be encoded still uses up a number, so the numbers of later keys match the
  // order of adding.
  if (Encode(key)) entries_[bytes_].push_back({count_, floats_});
  return count_++;
}

std::optional<int> TKXValueIndex::Find(Key key) {
  // A hit stays right after further calls of Add, which give only higher numbers. A miss is looked
  // up again, because a key added since may match.
  if (last_found_ && std::ranges::equal(key, last_found_key_)) return last_found_;
  last_found_ = Encode(key) ? FindInBuckets() : std::nullopt;
  last_found_key_.assign(key.begin(), key.end());
  return last_found_;
}

bool TKXValueIndex::Encode(Key key) {
  bytes_.clear();
  floats_.clear();
  neighbours_.clear();
  try {
    for (std::size_t i = 0; i < key.size(); ++i) EncodeValue(types_[i], key[i]);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

void TKXValueIndex::EncodeValue(TKXReportFieldType type, const Variant& value) {
  if (VarIsClearOrNull(value)) {
    Append(bytes_, TTag::kNull);
  } else if (type == kxrftFloat) {
    EncodeFloat(value.ToDouble());
  } else if (type == kxrftInteger || type == kxrftBoolean) {
    EncodeOrdinal(type, value);
  } else if (IsDateTimeType(type)) {
    Append(bytes_, TTag::kInteger);
    Append(bytes_, DateTimeToMilliseconds(value.ToDateTime()));
  } else if (value.IsString()) {
    EncodeText(value.Text());
  } else {
    EncodeText(value.ToString());
  }
}

void TKXValueIndex::EncodeText(const TKXUnicodeString& text) {
  const std::string collated = case_sensitive_ ? std::string() : CollationKey(text);
  const std::string_view bytes = case_sensitive_
                                     ? std::string_view(reinterpret_cast<const char*>(text.data()),
                                                        text.size() * sizeof(char16_t))
                                     : collated;
  Append(bytes_, TTag::kText);
  // The length marks where the text ends. Without it, the end of one text could pass for the tag
  // and content of the next value.
  Append(bytes_, bytes.size());
  bytes_ += bytes;
}

void TKXValueIndex::EncodeOrdinal(TKXReportFieldType type, const Variant& value) {
  const bool is_truth_text = type == kxrftBoolean && value.IsString();
  // Text in a boolean field becomes 0 or 1, and false still enters this branch, because the
  // optional holds a value.
  if (const auto integer = is_truth_text ? value.ToBoolean() : AsExactInteger(value)) {
    Append(bytes_, TTag::kInteger);
    Append(bytes_, *integer);
  } else {
    EncodeFloat(value.ToDouble());
  }
}

void TKXValueIndex::EncodeFloat(double value) {
  Append(bytes_, std::isnan(value) ? TTag::kNotANumber : TTag::kFloat);
  // NaN leaves only its tag, so one NaN matches another, which a comparison of floats would never
  // allow.
  if (std::isnan(value)) return;
  floats_.push_back(value);
  if (floats_.size() > kMostBucketedFloats) return;

  const double bucket = BucketOf(value);
  for (const double other :
       {BucketOf(value - kFloatTolerance), BucketOf(value + kFloatTolerance)}) {
    // The offset is taken before the bucket is appended, so it is the place that FindInBuckets
    // overwrites. A value at 7.499 bucket widths rounds to bucket 7, but an equal one at 7.501 was
    // stored under 8.
    if (other != bucket) neighbours_.push_back({bytes_.size(), bucket, other});
  }
  Append(bytes_, bucket);
}

std::optional<int> TKXValueIndex::FindInBuckets() {
  std::optional<int> first;
  // Each bit of the choice picks one float's own or other bucket: with two neighbours, choice 2
  // moves only the second. All choices are tried, as a later one may hold a lower number.
  for (unsigned choice = 0; choice < 1U << neighbours_.size(); ++choice) {
    for (std::size_t i = 0; i < neighbours_.size(); ++i) {
      const Neighbour& neighbour = neighbours_[i];
      const double bucket = (choice >> i & 1) != 0 ? neighbour.other_bucket : neighbour.own_bucket;
      std::memcpy(&bytes_[neighbour.offset], &bucket, sizeof bucket);
    }
    const std::optional<int> found = FindInBucket();
    if (found && (!first || *found < *first)) first = found;
  }
  return first;
}

std::optional<int> TKXValueIndex::FindInBucket() const {
  const auto bucket = entries_.find(bytes_);
  if (bucket == entries_.end()) return std::nullopt;
  // Entries are in the order of adding, so the first match has the lowest number in this bucket.
  for (const Entry& entry : bucket->second) {
    if (std::ranges::equal(entry.floats, floats_, AreClose)) return entry.number;
  }
  return std::nullopt;
}

}  // namespace quillmark
