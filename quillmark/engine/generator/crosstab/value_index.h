#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "quillmark/engine/core/field_type.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// Whether fields of the type can tell a cross-tab's rows or columns apart.
constexpr bool IsKeyType(TKXReportFieldType type) {
  return type != kxrftUnknown && !IsStreamType(type);
}

/// Numbers keys in the order in which they are added, and finds the first that `AreEqualVariants`
/// holds equal to a given one, in constant time. A key has one value for each of the types.
class TKXValueIndex {
 public:
  using Key = std::span<const Variant>;

  TKXValueIndex(std::vector<TKXReportFieldType> types, bool case_sensitive)
      : types_(std::move(types)), case_sensitive_(case_sensitive) {}

  /// Returns the key's number. A key with a value that cannot be read as its type is never found.
  int Add(Key key);
  std::optional<int> Find(Key key);

  // For an index of one type.
  int Add(const Variant& value) { return Add(Key(&value, 1)); }
  std::optional<int> Find(const Variant& value) { return Find(Key(&value, 1)); }

 private:
  /// Floats are equal within a tolerance, which no hash can express. So the bytes of a key hold
  /// only the bucket that a float falls into, and the entries there are compared one by one.
  struct Entry {
    int number;
    std::vector<double> floats;
  };
  /// A second bucket, for a float that lies within the tolerance of an edge.
  struct Neighbour {
    std::size_t offset;
    double own_bucket;
    double other_bucket;
  };

  bool Encode(Key key);
  void EncodeValue(TKXReportFieldType type, const Variant& value);
  void EncodeText(const TKXUnicodeString& text);
  void EncodeOrdinal(TKXReportFieldType type, const Variant& value);
  void EncodeFloat(double value);
  std::optional<int> FindInBuckets();
  std::optional<int> FindInBucket() const;

  std::vector<TKXReportFieldType> types_;
  bool case_sensitive_;
  std::unordered_map<std::string, std::vector<Entry>> entries_;
  int count_ = 0;

  // The key that was encoded last.
  std::string bytes_;
  std::vector<double> floats_;
  std::vector<Neighbour> neighbours_;

  // Records often come sorted, and so ask for one key many times in a row.
  std::vector<Variant> last_found_key_;
  std::optional<int> last_found_;
};

}  // namespace quillmark
