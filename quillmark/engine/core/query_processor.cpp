/*
 * Supplies what processors share: typed getters that throw until a descendant overrides them,
 * reading a field as a Variant, and the rules for comparing values. `IsEqual` reads the field
 * through `GetAsVariant` and leads to `CompareVariants`, where a given type decides how both
 * values are read. `CompareVariantsEx` first works out a type from the values themselves and then
 * takes the same path.
 */
#include "quillmark/engine/core/query_processor.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// Orders by the first code unit that differs, else by length: "B" against "a" gives 66 - 97 = -31,
// and "ab" against "abc" gives -1. Code units widen to int, so the subtraction cannot wrap.
int CompareCodeUnits(std::u16string_view a, std::u16string_view b) {
  const auto [in_a, in_b] = std::ranges::mismatch(a, b);
  if (in_a != a.end() && in_b != b.end()) return *in_a - *in_b;
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

int CompareTexts(const Variant& a, const Variant& b, bool case_sensitive) {
  const auto compare = case_sensitive ? CompareCodeUnits : AnsiCompareText;
  // Two strings are compared in place; only other values need a converted copy.
  if (a.IsString() && b.IsString()) return compare(a.Text(), b.Text());
  return compare(a.ToString(), b.ToString());
}

int CompareOrdinals(const Variant& a, const Variant& b) {
  const std::partial_ordering order = VarCompare(a, b);
  if (std::is_eq(order)) return 0;
  // An unordered pair also ends here as -1, so it never counts as equal.
  return std::is_gt(order) ? 1 : -1;
}

int CompareFloats(double a, double b) {
  // The exact test comes first for equal infinities: their difference is NaN, which would fail the
  // tolerance test.
  if (a == b || std::abs(a - b) < kFloatTolerance) return 0;
  return a > b ? 1 : -1;
}

// Merges kinds that differ only in name for comparing: a Boolean counts as an integer, and a bare
// time as a date with time, so that `CommonType` can pair them.
TKXReportFieldType NormalizeTypeForCompare(const Variant& value) {
  if (value.IsBoolean()) return kxrftInteger;
  return value.IsDateTime() ? kxrftDateTime : TKXReportQueryProcessor::GetVariantType(value);
}

// Text gives way to the other type, and an integer with a float becomes a float. A number and a
// date have nothing in common.
std::optional<TKXReportFieldType> CommonType(TKXReportFieldType a, TKXReportFieldType b) {
  if (a == b || b == kxrftText) return a;
  if (a == kxrftText) return b;
  if (IsNumberType(a) && IsNumberType(b)) return kxrftFloat;
  return std::nullopt;
}

}  // namespace

std::int64_t TKXReportQueryProcessor::GetAsInteger(TKXFieldHandle) const {
  RaiseMethodError("GetAsInteger");
}

double TKXReportQueryProcessor::GetAsFloat(TKXFieldHandle) const { RaiseMethodError("GetAsFloat"); }

TDateTime TKXReportQueryProcessor::GetAsDateTime(TKXFieldHandle) const {
  RaiseMethodError("GetAsDateTime");
}

bool TKXReportQueryProcessor::GetAsBoolean(TKXFieldHandle) const {
  RaiseMethodError("GetAsBoolean");
}

std::unique_ptr<TStream> TKXReportQueryProcessor::GetAsStream(TKXFieldHandle) const {
  RaiseMethodError("GetAsStream");
}

std::unique_ptr<TKXReportQueryProcessor> TKXReportQueryProcessor::GetAsQueryProcessor(
    TKXFieldHandle) const {
  RaiseMethodError("GetAsQueryProcessor");
}

void TKXReportQueryProcessor::RaiseMethodError(std::string_view method_name) const {
  throw EKanthexError("The method " + std::string(method_name) + " is not supported in " +
                      ClassName());
}

Variant TKXReportQueryProcessor::GetAsVariant(TKXFieldHandle field, bool allow_null) const {
  // Without `allow_null` the typed getter is called even for an empty field, and the descendant
  // decides what that returns.
  if (allow_null && IsFieldEmpty(field)) return Null;
  switch (const TKXReportFieldType type = GetFieldType(field)) {
    case kxrftText:
      return GetAsString(field);
    case kxrftInteger:
      return GetAsInteger(field);
    case kxrftFloat:
      return GetAsFloat(field);
    case kxrftBoolean:
      return GetAsBoolean(field);
    default:
      return IsDateTimeType(type) ? Variant(GetAsDateTime(field)) : Null;
  }
}

bool TKXReportQueryProcessor::IsEqual(TKXFieldHandle field, const Variant& value,
                                      bool case_sensitive) const {
  if (VarIsClearOrNull(value)) return IsFieldEmpty(field);
  // An empty field arrives as Null here and cannot equal `value`, which is known to be present.
  return AreEqualVariants(GetFieldType(field), GetAsVariant(field, true), value, case_sensitive);
}

bool TKXReportQueryProcessor::AreEqualVariants(TKXReportFieldType type, const Variant& a,
                                               const Variant& b, bool case_sensitive) {
  // Has to come before the comparison, because `CompareVariants` answers 0 for any two present
  // values of these types.
  if (type == kxrftUnknown || IsStreamType(type)) return VarIsClearOrNull(a) && VarIsClearOrNull(b);
  return CompareVariants(type, a, b, case_sensitive) == 0;
}

int TKXReportQueryProcessor::CompareVariants(TKXReportFieldType type, const Variant& a,
                                             const Variant& b, bool case_sensitive) {
  // Absent values are settled before any conversion, so Null is never read as a number or a date.
  if (VarIsClearOrNull(a)) return VarIsClearOrNull(b) ? 0 : -1;
  if (VarIsClearOrNull(b)) return 1;
  switch (type) {
    case kxrftText:
      return CompareTexts(a, b, case_sensitive);
    case kxrftInteger:
    case kxrftBoolean:
      return CompareOrdinals(a, b);
    case kxrftFloat:
      return CompareFloats(a.ToDouble(), b.ToDouble());
    default:
      return IsDateTimeType(type) ? CompareDateTime(a.ToDateTime(), b.ToDateTime()) : 0;
  }
}

std::optional<int> TKXReportQueryProcessor::CompareVariantsEx(const Variant& a, const Variant& b,
                                                              bool case_sensitive) {
  if (VarIsClearOrNull(a) || VarIsClearOrNull(b)) {
    // With a value missing the type plays no part, so any would do.
    return CompareVariants(kxrftUnknown, a, b, case_sensitive);
  }
  const auto type = CommonType(NormalizeTypeForCompare(a), NormalizeTypeForCompare(b));
  if (!type) return std::nullopt;
  // The text may not convert to the other's type: "12" against the float 12.0 gives 0, but "abc"
  // against it gives nothing instead of an exception.
  try {
    return CompareVariants(*type, a, b, case_sensitive);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

TKXReportFieldType TKXReportQueryProcessor::GetVariantType(const Variant& value) {
  if (value.IsFloat()) return kxrftFloat;
  if (value.IsBoolean()) return kxrftBoolean;
  if (value.IsInteger()) return kxrftInteger;
  if (value.IsString()) return kxrftText;
  if (!value.IsDateTime()) return kxrftUnknown;
  // 0.25 is 06:00 on day 0 and so a time, while 1.25 falls on day 1 and is a date with time.
  // Validity is checked first, so `DateOf` is not asked about a number outside the range of dates.
  const TDateTime date{value.ToDouble()};
  return IsValidDateTime(date) && DateOf(date).Days == 0 ? kxrftTime : kxrftDateTime;
}

}  // namespace quillmark
