// A format in the first line and a value after it. Both are read in every way that there is.

#include "quillmark/engine/formatting/value_format.h"

#include <bit>
#include <cstring>

#include "fuzz/targets.h"
#include "quillmark/engine/formatting/property_string.h"
#include "quillmark/engine/formatting/spelling.h"
#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/edit_mask.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/number_format.h"

namespace quillmark::fuzz {
namespace {

// The mask text goes through both routines with the blank taken from the mask itself. The last
// call gives the format two arguments, a text and the integer 1.
void FormatAsText(std::u16string_view format, std::u16string_view text) {
  MaskGetMaskSave(format);
  PadInputLiterals(format, text, MaskGetMaskBlank(format));
  MaskDoFormatText(format, text, MaskGetMaskBlank(format));
  KXFormatW(format, {text, 1});
}

void FormatAsInteger(std::u16string_view format, std::int64_t value) {
  const TKXReportIntFormat parsed = ProcessIntFormatString(format);
  GetIntString(parsed.IntFormat, parsed.MinDigits, value);
  SpellNumber(value, format, format);
}

void FormatAsFloat(std::u16string_view format, double value) {
  const TKXReportFloatFormat parsed = ProcessFloatFormatString(format, {});
  FormatFloat(parsed.Picture, value, parsed.Separators);
  FloatToStr(value, parsed.Separators);
  // The third argument is what follows the last space of the format. Without a space, `rfind`
  // gives `npos`, and adding 1 wraps it to 0, so the whole format is passed; a format that ends in
  // a space passes an empty text.
  SpellCurrency(value, format, format.substr(format.rfind(u' ') + 1), format);
}

void FormatAsDate(std::u16string_view format, std::optional<TDateTime> value) {
  // Callers may pass nothing or any double, even NaN or infinity, so only a value that is present
  // and passes the check reaches the formatter.
  if (value && IsValidDateTime(*value)) FormatDateTime(format, *value);
}

}  // namespace

void FuzzValueFormat(std::string_view input) {
  const TKXUnicodeString format = FromUtf8(TakeUntil('\n', input));
  const TKXUnicodeString text = FromUtf8(input);
  // The bytes of the value serve twice, as text and as raw bits. Input under eight bytes leaves
  // `bits` at 0.
  std::int64_t bits = 0;
  if (input.size() >= sizeof bits) std::memcpy(&bits, input.data(), sizeof bits);
  // Readable text wins: "12.5" gives 12.5. Otherwise the first eight bytes are taken as the bit
  // pattern of a double, which reaches values that are hard to spell, such as NaNs.
  const double number = TryStrToFloat(text).value_or(std::bit_cast<double>(bits));

  ProcessBooleanFormatString(format, u"yes", u"no");
  ProcessDocFormatString(format);
  ProcessRectItemString(format);
  FormatAsText(format, text);
  FormatAsInteger(format, TryStrToInt64(text).value_or(bits));
  FormatAsFloat(format, number);
  FormatAsDate(format, TDateTime{number});
  FormatAsDate(format, TryStrToDate(text));
  FormatAsDate(format, TryStrToTime(text));
  FormatAsDate(format, TryStrToDateTime(text));
}

}  // namespace quillmark::fuzz
