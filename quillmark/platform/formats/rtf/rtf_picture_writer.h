#pragma once

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark::rtf {

/// Writes `\pict` groups: PNG, JPEG and metafiles as they are, other pictures as PNG.
class TPictureWriter {
 public:
  explicit TPictureWriter(TOutputBuffer& out) : out_(out) {}

  /// An empty picture, or one that cannot be decoded, writes nothing. The line is drawn around
  /// the picture when it has a width, in twips.
  void Write(const TKXExportPicture& exported, std::u16string_view alt, int line_twips = 0,
             TAlphaColor line_color = kNoColor);

 private:
  void WriteProperties(std::u16string_view alt, int line_twips, TAlphaColor line_color);
  const TKXGraphicFM& Embeddable(const TKXGraphicFM& picture);
  void WriteHex(std::string_view bytes);

  TOutputBuffer& out_;
  // A report repeats its pictures, so the last conversion is kept.
  TKXGraphicFM converted_from_;
  TKXGraphicFM converted_;
};

}  // namespace quillmark::rtf
