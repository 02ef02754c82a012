#pragma once

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// Loads a picture that a file holds, or notes why it is left out.
std::optional<TKXGraphicFM> LoadOrNotePicture(std::string bytes, TKXOmissions& omissions,
                                              std::u16string_view name);

/// The first word of a field's instruction, in capitals: "MACROBUTTON".
TKXUnicodeString FieldName(std::u16string_view instruction);

/// Notes a field that ends without a result, unless it is of a kind that shows nothing anyway, such
/// as an index entry.
void NoteFieldWithoutResult(TKXOmissions& omissions, std::u16string_view instruction);

}  // namespace quillmark
