/*
 * Replaces a picture in a field with a short text that gives its width and height. `GetValue`
 * reads the bytes from the value's stream, not from the value itself, and fails only when there is
 * no stream.
 */
#include "quillmark/engine/plugins/image_info_field.h"

#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

TKXReportFieldType TKXReportImageInfoFieldObject::GetFieldType(std::u16string_view /*type_word*/,
                                                               TKXReportFieldType input_type,
                                                               bool /*allow_blobs*/) const {
  // Relies on the picture types standing side by side in the enumeration.
  const bool is_picture = input_type >= kxrftGraphic && input_type <= kxrftMetafile;
  return is_picture || input_type == kxrftBlob ? kxrftText : kxrftUnknown;
}

bool TKXReportImageInfoFieldObject::GetValue(std::u16string_view /*type_word*/,
                                             TKXFieldObjectValue& value, bool /*allow_blobs*/) {
  if (!value.Stream) return false;
  if (const std::optional<TKXGraphicFM> picture = TKXGraphicFM::Load(value.Stream->ReadAll())) {
    value.Value =
        u"[Image " + IntToStr(picture->Width()) + u'×' + IntToStr(picture->Height()) + u']';
  } else {
    // Bytes that do not load still count as a result.
    value.Value = u"[Not an image]";
  }
  return true;
}

}  // namespace quillmark
