#pragma once

#include <string_view>

#include "quillmark/platform/data/field_data.h"
#include "quillmark/platform/data/field_type.h"

namespace quillmark {

/// Finds the field type of a result column. SQLite lets any column hold any value, so the declared
/// type counts only if every value fits it; otherwise the type is the narrowest that loses nothing:
/// integer, float, text or blob.
class TSQLiteColumnType {
 public:
  /// Takes the type as the table's definition spells it; empty when there is none.
  explicit TSQLiteColumnType(std::string_view declared_type);

  void Observe(const TFieldData& value);
  TFieldType Result() const;

 private:
  unsigned Classify(const TFieldData& value) const;
  bool HoldsOnly(unsigned classes) const { return (seen_ & ~classes) == 0; }

  TFieldType declared_;
  unsigned seen_ = 0;  // A bit for each class of value.
};

/// Turns a value as SQLite stores it into one of the type that was found for its column. An empty
/// text among numbers or dates, as imported files leave them, becomes Null.
void AdaptSQLiteValue(TFieldType type, TFieldData& value);

}  // namespace quillmark
