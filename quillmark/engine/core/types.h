/*
 * Declares shared list types and small enumerations, with no logic; each enumeration takes one
 * byte and counts from 0 in the order written, so moving a name changes the number behind it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

using TKXReportStringArray = std::vector<TKXUnicodeString>;
using TKXReportIntegerArray = std::vector<int>;
using TKXReportVariantArray = std::vector<Variant>;

enum TKXGradientType : std::uint8_t { kxgtNone, kxgtVertical, kxgtHorizontal };

enum TKXCompareOperation : std::uint8_t {
  kxcpEqual,
  kxcpNotEqual,
  kxcpLess,
  kxcpLessOrEqual,
  kxcpGreater,
  kxcpGreaterOrEqual,
};

enum TKXCurrency : std::uint8_t { kxcDefault, kxcUSD, kxcEUR, kxcRUB, kxcBRL };

enum TKXGrammaticalGender : std::uint8_t { kxggMale, kxggFemale, kxggNeuter };

}  // namespace quillmark
