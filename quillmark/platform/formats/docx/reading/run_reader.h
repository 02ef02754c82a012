#pragma once

#include "quillmark/platform/formats/complex_script.h"
#include "quillmark/platform/formats/docx/reading/context.h"

namespace quillmark {

/// Reads what stands inside one paragraph: runs, links, fields and bookmarks.
class TDocXRunReader {
 public:
  /// `format` is what the paragraph's style gives its runs.
  TDocXRunReader(const TDocXRunFormat& format, TKXDocumentBuilder& builder,
                 TDocXReadContext& context)
      : format_(format), builder_(builder), context_(context) {}

  void ReadChildren(TXmlElement parent);

  /// The paragraph's format with a run's, or the paragraph mark's, `w:rPr` over it.
  TDocXRunFormat FormatOf(TXmlElement properties) const;

  bool MetPageBreak() const { return met_page_break_; }
  const std::vector<TXmlElement>& TextBoxes() const { return text_boxes_; }

 private:
  void Read(TXmlElement element);
  void ReadLink(TXmlElement link);
  void ReadSimpleField(TXmlElement field);
  void ReadFieldMark(TXmlElement mark);
  void ReadRunContent(TXmlElement content, const TDocXRunFormat& format);
  void ReadBreak(TXmlElement element, const TDocXRunFormat& format);
  void ReadSymbol(TXmlElement symbol, TDocXRunFormat format);
  void ReadDrawing(TXmlElement element, const TDocXRunFormat& format);

  void AddText(std::u16string_view text, const TDocXRunFormat& format);
  /// The builder, made ready for one item, of complex-script text or not.
  TKXDocumentBuilder& Prepare(const TDocXRunFormat& format, bool complex);
  /// The same, for anything but text.
  TKXDocumentBuilder& Prepare(const TDocXRunFormat& format);

  const TDocXRunFormat& format_;
  TKXDocumentBuilder& builder_;
  TDocXReadContext& context_;
  TScriptSplitter scripts_;
  bool met_page_break_ = false;
  std::vector<TXmlElement> text_boxes_;
};

}  // namespace quillmark
