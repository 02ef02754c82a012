/*
 * Notes in a `TKXOmissions` what an import leaves out: pictures that are too large or cannot be
 * loaded, and fields that end without a result. The caller gets an empty optional for such a
 * picture and can go on without it.
 */
#include "quillmark/platform/formats/omitted_parts.h"

#include <algorithm>
#include <array>

#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

std::optional<TKXGraphicFM> LoadOrNotePicture(std::string bytes, TKXOmissions& omissions,
                                              std::u16string_view name) {
  // Checked first, so that the bytes need not be copied.
  if (IsTooLargePicture(bytes)) {
    omissions.Add(kxokLargePictures, 1, name);
    return std::nullopt;
  }
  // Moves the bytes away, so nothing below may read them.
  std::optional<TKXGraphicFM> picture = TKXGraphicFM::Load(std::move(bytes));
  if (!picture) omissions.Add(kxokUnreadablePictures, 1, name);
  return picture;
}

TKXUnicodeString FieldName(std::u16string_view instruction) {
  constexpr std::u16string_view kSpace = u" \t\r\n";
  // A blank instruction gives npos, which `min` turns into the whole size, as `remove_prefix` must
  // not go past the end.
  instruction.remove_prefix(std::min(instruction.find_first_not_of(kSpace), instruction.size()));
  const std::size_t length = std::min(instruction.find_first_of(kSpace), kMaxOmissionNameLength);
  return KXUpperCaseW(instruction.substr(0, length));
}

void NoteFieldWithoutResult(TKXOmissions& omissions, std::u16string_view instruction) {
  // Marks for indexes, tables of contents and citations, settings, and data of other programs.
  static constexpr std::array<std::u16string_view, 8> kUnshown = {
      u"XE", u"TC", u"TA", u"RD", u"SET", u"PRIVATE", u"ADDIN", u"ASK"};
  // The name comes in capitals like the list above, so an instruction that starts with `xe`
  // matches too.
  const TKXUnicodeString name = FieldName(instruction);
  if (name.empty()) return;
  if (std::ranges::find(kUnshown, name) != kUnshown.end()) return;
  omissions.Add(kxokFieldsWithoutResult, 1, name);
}

}  // namespace quillmark
