#pragma once

// Numbers and amounts in words, language by language. `kxcDefault` is the language's own currency.
// An amount is one value, rounded to cents, or units and 0 to 100 cents. Cents outside that range
// and values beyond 64 bits give "?".

#include <atomic>
#include <cstdint>

#include "quillmark/engine/core/types.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

enum TKXSpellCurrencyOption : std::uint8_t {
  kxscoCentsAsNumbers = 1 << 0,
  kxscoNoZeroCents = 1 << 1,
};

/// `TKXSpellCurrencyOption` flags, joined by `|`.
using TKXSpellCurrencyOptions = unsigned;

/// Whether English puts commas between groups: "one million, two thousand, three". Off at first.
extern std::atomic<bool> QMSpellNumber_UseComma;

/// "three hundred and forty two", or with `hyphens` "three hundred forty-two".
TKXUnicodeString SpellNumber_En(std::int64_t value, bool hyphens);
TKXUnicodeString SpellCurrency_En(long double value, TKXSpellCurrencyOptions options,
                                  TKXCurrency currency);
TKXUnicodeString SpellCurrency_En(std::int64_t units, std::int64_t cents,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency);

TKXUnicodeString SpellNumber_Ru(std::int64_t value, TKXGrammaticalGender gender);
TKXUnicodeString SpellCurrency_Ru(long double value, TKXSpellCurrencyOptions options,
                                  TKXCurrency currency);
TKXUnicodeString SpellCurrency_Ru(std::int64_t units, std::int64_t cents,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency);

/// Portuguese has no neuter; it counts as masculine.
TKXUnicodeString SpellNumber_Pt(std::int64_t value, TKXGrammaticalGender gender, bool brazilian);
TKXUnicodeString SpellCurrency_Pt(long double value, bool brazilian,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency);
TKXUnicodeString SpellCurrency_Pt(std::int64_t units, std::int64_t cents, bool brazilian,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency);

}  // namespace quillmark
