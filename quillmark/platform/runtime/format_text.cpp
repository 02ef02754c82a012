/*
 * Moves the format into the result piece by piece, cutting what is done off the front of the view.
 * Inserted argument texts are therefore not searched for placeholders themselves.
 */
#include "quillmark/platform/runtime/format_text.h"

#include <algorithm>

namespace quillmark {
namespace {

struct TPlaceholder {
  std::size_t Argument;
  std::size_t Length;
};

/// Reads what follows a percent sign.
std::optional<TPlaceholder> ReadPlaceholder(std::u16string_view text, std::size_t next_argument) {
  std::size_t length = std::ranges::find_if_not(text, IsDigit) - text.begin();
  if (length > 0) {
    const std::optional<int> index = TryStrToInt(text.substr(0, length));
    // Digits need a colon after them, so "%5d" is no placeholder. The increment steps past that
    // colon to the letter.
    if (!index || text.substr(length++, 1) != u":") return std::nullopt;
    next_argument = *index;
  }
  if (text.substr(length, 1).find_first_of(u"sSdD") != 0) return std::nullopt;
  return TPlaceholder{next_argument, length + 1};
}

}  // namespace

TKXUnicodeString KXFormatW(std::u16string_view format, std::initializer_list<Variant> arguments) {
  TKXUnicodeString result;
  std::size_t next_argument = 0;
  for (std::size_t at = format.find(u'%'); at != format.npos; at = format.find(u'%')) {
    result += format.substr(0, at);
    format.remove_prefix(at + 1);
    const std::optional<TPlaceholder> placeholder = ReadPlaceholder(format, next_argument);
    if (placeholder && placeholder->Argument < arguments.size()) {
      result += arguments.begin()[placeholder->Argument].ToString();
      // Counting goes on from an explicit index: in "%1:s %s" the second placeholder takes
      // argument 2.
      next_argument = placeholder->Argument + 1;
      format.remove_prefix(placeholder->Length);
    } else {
      result += u'%';
      // Dropping the second sign keeps it from starting a placeholder, so "%%s" gives "%s". After
      // any other refusal the rest stays in the view and is copied as plain text.
      if (format.starts_with(u'%')) format.remove_prefix(1);
    }
  }
  result += format;
  return result;
}

}  // namespace quillmark
