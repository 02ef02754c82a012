#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/document/styles/list_style.h"

namespace quillmark {

/// A way of counting that the list model holds, with the names that the file formats give it.
struct TKXListFormat {
  TKXListType Type = kxltDecimal;
  std::string_view DocXName;  ///< `w:numFmt`.
  int RtfNumber = 0;          ///< `\levelnfc`.
  /// `list-style-type`. Where CSS has none, a name of our own, which browsers count in decimal.
  std::string_view CssName;
  TKXUnicodeString (*Numeral)(int value) = nullptr;
};

/// All of them, by `TKXListType`.
std::span<const TKXListFormat> ListFormats();
const TKXListFormat& ListFormatOf(TKXListType type);

/// The type that a file names; nothing for a format that the model cannot hold, which readers count
/// in decimal and note with `NoteDecimalNumbering`.
template <typename Key>
std::optional<TKXListType> FindListType(Key TKXListFormat::*field, const Key& name) {
  const auto found = std::ranges::find(ListFormats(), name, field);
  if (found == ListFormats().end()) return std::nullopt;
  return found->Type;
}

/// Notes, once for each name, a numbering that a file asks for and that counts in decimal, for a
/// reader that has met it in use.
void NoteDecimalNumbering(TKXOmissions& omissions, std::u16string_view name);

/// The number as the level's type writes it.
TKXUnicodeString ListNumeral(TKXListType type, int value);

}  // namespace quillmark
