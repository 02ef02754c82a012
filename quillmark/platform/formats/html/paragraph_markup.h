#pragma once

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/formats/html/style_classes.h"

namespace quillmark {

/// Writes the paragraphs of one document as HTML. It must be shown them in reading order.
class TParagraphMarkup {
 public:
  TParagraphMarkup(const TKanthexKXData& document, TOutputBuffer& out);

  /// The items from `first` up to `end`, on a background of that color.
  void Write(const TCustomKXData& data, int first, int end, TAlphaColor back_color);

 private:
  void WriteStartTag(int first, int end, bool hidden);
  void WriteLine(int first, int end, float start);
  /// Writes the part of a line that goes to the paragraph's tab stops, and returns its end.
  int WriteAtStops(int first, int end, float start);
  void WriteItems(int first, int end);
  void WriteMarker(const TKXMarkerItemInfo& marker);
  void WriteText(const TCustomKXItemInfo& item, int style_no, std::u16string_view text);
  void WritePicture(const TKXRectItemInfo& item);
  void WritePictureStyle(const TKXRectItemInfo& item, const TKXExportPicture& picture);
  /// Opens the element that bears the item's link, hint and bookmark, and returns its end tag.
  std::string_view OpenItem(const TCustomKXItemInfo& item);
  void WriteLevelClass(char kind, const TKXMarkerItemInfo& marker);
  int SmallestTextStyle(int first, int end) const;

  const TKXStyle& style_;
  TOutputBuffer& out_;
  const float text_width_;
  TKXListCounter counter_;
  TKXGraphicFM last_picture_;  // Rows repeat their pictures.
  std::string last_address_;

  // Of the paragraph that is being written.
  const TCustomKXData* data_ = nullptr;
  const TParaInfo* para_ = nullptr;
  TLineStarts starts_;
  TAlphaColor back_color_ = kWhite;
  int base_style_no_ = 0;
};

}  // namespace quillmark
