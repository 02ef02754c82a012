/*
 * Chooses a field type for a column from its declared type and the values it really holds, and
 * converts values to the chosen type. `Observe` adds a bit to `seen_` for the class of each value,
 * so their order does not matter, and `Result` tests the types in turn against those bits. Ask for
 * the result after the last value, since a later one can change it; `AdaptSQLiteValue` then takes
 * that type.
 */
#include "quillmark/platform/data/sqlite_column_type.h"

#include <utility>

#include "quillmark/platform/data/iso_date_time.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

enum TValueClass : unsigned {
  kZeroOrOne = 1 << 0,
  kExactInteger = 1 << 1,  // One that a double holds exactly.
  kHugeInteger = 1 << 2,
  kReal = 1 << 3,
  kDateText = 1 << 4,
  kTimeText = 1 << 5,
  kDateTimeText = 1 << 6,
  kEmptyText = 1 << 7,
  kOtherText = 1 << 8,
  kBytes = 1 << 9,
};

constexpr unsigned kFitsInteger = kZeroOrOne | kExactInteger | kHugeInteger;
// Huge integers are left out, because a double would round them.
constexpr unsigned kFitsFloat = kZeroOrOne | kExactInteger | kReal;

// The first word that occurs anywhere in a declared type decides, as it does for SQLite itself.
constexpr std::pair<std::string_view, TFieldType> kTypeWords[] = {
    {"int", ftLargeint},       {"char", ftWideString}, {"text", ftWideString},
    {"clob", ftWideString},    {"blob", ftBlob},       {"real", ftFloat},
    {"floa", ftFloat},         {"doub", ftFloat},      {"num", ftFloat},
    {"dec", ftFloat},          {"bool", ftBoolean},    {"datetime", ftDateTime},
    {"timestamp", ftDateTime}, {"date", ftDate},       {"time", ftTime},
};

TFieldType ParseDeclaredType(std::string_view declared_type) {
  std::string lower(declared_type);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  // The order of the table decides: `DATETIME` also contains `date` and `time`, so the longer
  // words must stand first.
  for (const auto& [word, type] : kTypeWords) {
    if (lower.find(word) != std::string::npos) return type;
  }
  return ftUnknown;
}

bool IsTemporal(TFieldType type) { return type == ftDate || type == ftTime || type == ftDateTime; }

unsigned ClassifyInteger(std::int64_t value) {
  if (value == 0 || value == 1) return kZeroOrOne;
  // 9007199254740993 becomes 9007199254740992 as a double, so it counts as huge.
  return TryTrunc(static_cast<double>(value)) == value ? kExactInteger : kHugeInteger;
}

unsigned ClassifyMoment(std::string_view text) {
  const auto moment = ParseIsoDateTime(text);
  if (!moment) return kOtherText;
  if (!moment->HasDate) return kTimeText;
  return moment->HasTime ? kDateTimeText : kDateText;
}

}  // namespace

TSQLiteColumnType::TSQLiteColumnType(std::string_view declared_type)
    : declared_(ParseDeclaredType(declared_type)) {}

void TSQLiteColumnType::Observe(const TFieldData& value) { seen_ |= Classify(value); }

TFieldType TSQLiteColumnType::Result() const {
  const auto fits = [this](unsigned classes) { return HoldsOnly(classes | kEmptyText); };

  if (declared_ == ftBlob || (seen_ & kBytes)) return ftBlob;
  // With no declared type, a column of nothing but nulls and empty texts becomes text.
  if (declared_ == ftWideString || (declared_ == ftUnknown && fits(0))) return ftWideString;
  // A boolean column that holds 0, 1 and 2 fails here and ends as an integer.
  if (declared_ == ftBoolean && fits(kZeroOrOne)) return ftBoolean;
  if (declared_ == ftFloat && fits(kFitsFloat)) return ftFloat;
  if (declared_ == ftDate && fits(kDateText)) return ftDate;
  if (declared_ == ftTime && fits(kTimeText)) return ftTime;
  // Dates with and without a time may mix here, but a time without a date among them makes the
  // column text.
  if (IsTemporal(declared_) && fits(kDateText | kDateTimeText)) return ftDateTime;
  if (fits(kFitsInteger)) return ftLargeint;
  // A huge integer beside a real fits neither number type, so such a column becomes text.
  return fits(kFitsFloat) ? ftFloat : ftWideString;
}

unsigned TSQLiteColumnType::Classify(const TFieldData& value) const {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return ClassifyInteger(*integer);
  if (const auto* text = std::get_if<TTextView>(&value)) {
    if (text->Utf8.empty()) return kEmptyText;
    // Texts are parsed only where a date or time was declared; elsewhere a date is a text like any
    // other.
    return IsTemporal(declared_) ? ClassifyMoment(text->Utf8) : kOtherText;
  }
  if (std::holds_alternative<double>(value)) return kReal;
  if (std::holds_alternative<TBlobView>(value)) return kBytes;
  // Null sets no bit, so it rules out no type.
  return 0;
}

void AdaptSQLiteValue(TFieldType type, TFieldData& value) {
  // These columns may hold values of other classes, which stay as they are stored, numbers
  // included.
  if (type == ftWideString || type == ftBlob) return;
  if (const auto* text = std::get_if<TTextView>(&value)) {
    const auto moment = ParseIsoDateTime(text->Utf8);
    value = moment ? TFieldData(moment->Value) : Null;
  } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    // `Result` gives float only when no huge integer was seen, so for the observed values this
    // loses nothing.
    if (type == ftFloat)
      value = static_cast<double>(*integer);
    else if (type == ftBoolean)
      value = *integer != 0;
  }
}

}  // namespace quillmark
