/*
 * Turns one numeric argument into a one-character text and makes that available to expressions as
 * the function `char`. A wrong argument count or a value that is no number gives an error value,
 * while a number outside the accepted codes still succeeds, with "?". Registering and
 * unregistering pass the same static calculator.
 */
#include "quillmark/engine/plugins/char_code_calculator.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/plugin_manager.h"

namespace quillmark {
namespace {

constexpr std::u16string_view kCharName = u"char";

TKXReportCharCodeCalculator& CharCalculator() {
  static TKXReportCharCodeCalculator calculator;
  return calculator;
}

// The range is tested on the 64-bit value before the cast, which would otherwise cut 0x100000041
// down to 0x41 and accept it as "A".
bool IsCharacter(std::int64_t code) {
  return code >= u' ' && code <= 0x10FFFF && !IsSurrogate(static_cast<char32_t>(code));
}

}  // namespace

TKXValueOrError TKXReportCharCodeCalculator::CalculateFunction(std::u16string_view,
                                                               TKXFunctionArguments args,
                                                               TKXReportGenerationSession*) {
  // The count is checked first, so `args[0]` is not read from an empty list.
  const std::optional<Variant> number =
      args.size() == 1 ? VarToNumber(args[0], true) : std::nullopt;
  if (!number) return kxrgeFuncBadParam;
  const std::int64_t code = number->ToInt64();
  TKXUnicodeString text;
  AppendCodePoint(text, IsCharacter(code) ? static_cast<char32_t>(code) : U'?');
  return text;
}

int TKXReportCharCodeCalculator::GetFunctionArgCount(std::u16string_view) const { return 1; }

std::optional<TKXExpressionFunctionInfo> TKXReportCharCodeCalculator::GetFunctionInfo(
    std::u16string_view) const {
  return TKXExpressionFunctionInfo{kxefcText, u"Char(code)"};
}

void RegisterCharFunction() {
  KXReportPluginManager().RegisterExpressionFunctionCalculator(kCharName, CharCalculator());
}

void UnregisterCharFunction() {
  KXReportPluginManager().UnRegisterExpressionFunctionCalculator(kCharName, CharCalculator());
}

}  // namespace quillmark
