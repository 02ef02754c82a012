#pragma once

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/rtf/rtf_tokenizer.h"

namespace quillmark::rtf {

using TPicturePtr = std::unique_ptr<TKXGraphicItemInfo>;

/// Consumes the rest of a `\pict` group. Null for a picture of an unknown kind, a damaged one, or
/// one beyond the limits, which is noted among the omissions.
TPicturePtr ReadPicture(TTokenizer& tokens, int code_page, TKXOmissions& omissions);

/// A drawing object, of which only a picture is kept.
class TShape {
 public:
  /// False when the word is not about shapes. A property is consumed up to its closing brace.
  bool Apply(const TToken& word, TTokenizer& tokens, int code_page, TKXOmissions& omissions);
  /// Its text box, whose text runs on in the paragraph.
  void NoteText() { has_content_ = true; }
  /// Whether it had a picture, kept or said to be left out, or text.
  bool HasContent() const { return has_content_; }
  /// The picture, if there is one, in the shape's size. The shape is as new afterwards.
  TPicturePtr TakePicture();

 private:
  void ReadProperty(TTokenizer& tokens, int code_page, TKXOmissions& omissions);

  TPicturePtr picture_;
  TKXUnicodeString description_;
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
  bool has_content_ = false;
};

}  // namespace quillmark::rtf
