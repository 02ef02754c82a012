#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// A stretch of template text: plain text, or one field.
struct TKXTemplatePiece {
  /// Plain text as it is to be written; of a field, what stands between its braces.
  std::u16string_view Text;
  std::size_t Length = 0;  ///< How much of the template it takes.
  bool IsField = false;
  bool HasDoubledBraces = false;  ///< The field's text has "}}" for "}".
};

/// The piece that a text begins with. Outside a field "{{" is one "{"; a field that is never closed
/// is plain text.
TKXTemplatePiece FirstPiece(std::u16string_view text);

/// Whether a text may hold anything but itself.
inline bool MayHoldFields(std::u16string_view text) { return text.find(u'{') != text.npos; }

/// The text of a field between its braces again, to show in the report.
TKXUnicodeString InBraces(std::u16string_view field_text);

/// Takes the first word off `rest`: up to a space, or between single quotes, of which two are one.
TKXUnicodeString ExtractFirstWord(std::u16string_view& rest);

struct TKXTypeAndFormat {
  TKXUnicodeString TypeWord;
  TKXUnicodeString Format;  ///< Without its double quotes; empty when it is malformed.
  bool FormatIsValid = true;
};

/// Reads what follows the head word of a field, such as `float "0.00"`.
TKXTypeAndFormat ExtractTypeAndFormat(std::u16string_view rest);

/// What stands between double quotes, if the text does.
std::optional<std::u16string_view> BetweenDoubleQuotes(std::u16string_view text);

}  // namespace quillmark
