#include "quillmark/engine/providers/conditions.h"

#include <algorithm>
#include <utility>

#include "quillmark/platform/runtime/number_format.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

bool IsSignedDigits(std::u16string_view word) {
  if (word.starts_with(u'+') || word.starts_with(u'-')) word.remove_prefix(1);
  return !word.empty() && std::ranges::all_of(word, IsDigit);
}

std::optional<Variant> ParsePlainValue(std::u16string_view word) {
  if (SameText(word, u"true")) return true;
  if (SameText(word, u"false")) return false;
  if (const auto integer = IsSignedDigits(word) ? TryStrToInt64(word) : std::nullopt) {
    if (std::in_range<std::int32_t>(*integer)) return static_cast<std::int32_t>(*integer);
    return *integer;
  }
  if (const auto number = TryStrToFloat(word, TNumberSeparators())) return *number;
  if (const auto number = TryStrToFloat(word)) return *number;
  return std::nullopt;
}

class TConditionReader {
 public:
  explicit TConditionReader(std::u16string_view text) : rest_(text) {}

  std::optional<TKXReportConditions> ReadList() {
    TKXReportConditions conditions;
    do {
      const std::u16string_view name = ReadWord(u" ,=");
      if (!Accept(u'=')) return std::nullopt;
      auto value = Accept(u'\'') ? ReadQuotedValue() : ParsePlainValue(ReadWord(u" ,"));
      if (!value) return std::nullopt;
      conditions.push_back({TKXUnicodeString(name), std::move(*value)});
    } while (Accept(u','));
    if (!rest_.empty()) return std::nullopt;
    return conditions;
  }

 private:
  std::u16string_view Take(std::size_t length) {
    const std::u16string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void SkipBlanks() { Take(rest_.find_first_not_of(u' ')); }

  bool Accept(char16_t c) {
    SkipBlanks();
    return rest_.starts_with(c) && !Take(1).empty();
  }

  /// A word may begin with anything but a blank, even with one of its `terminators`.
  std::u16string_view ReadWord(std::u16string_view terminators) {
    SkipBlanks();
    return Take(rest_.find_first_of(terminators, 1));
  }

  /// From behind the opening quote; a doubled quote stands for one.
  std::optional<Variant> ReadQuotedValue() {
    TKXUnicodeString value;
    while (true) {
      value += Take(rest_.find(u'\''));
      if (Take(1).empty()) return std::nullopt;
      if (!rest_.starts_with(u'\'')) return value;
      value += Take(1);
    }
  }

  std::u16string_view rest_;
};

}  // namespace

std::optional<TKXReportConditions> ParseConditions(std::u16string_view text) {
  return TConditionReader(text).ReadList();
}

}  // namespace quillmark
