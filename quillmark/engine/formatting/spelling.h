#pragma once

// Numbers and amounts in words. `language` is "ru" or "ru-...", "pt" or "pt-br", or "pt-pt"; any
// other is English. Codes and options are read in any case.

#include <cstdint>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Options, in any order: "f" feminine, "n" neuter, "$" English with hyphens and without "and".
TKXUnicodeString SpellNumber(std::int64_t value, std::u16string_view language,
                             std::u16string_view options);

/// `currency` is "usd", "eur", "rub", "brl" or the sign of one; any other is the language's own.
/// Options: "#" cents in digits, "0" no zero cents. An amount beyond 64 bits gives "?".
TKXUnicodeString SpellCurrency(long double value, std::u16string_view language,
                               std::u16string_view currency, std::u16string_view options);

}  // namespace quillmark
