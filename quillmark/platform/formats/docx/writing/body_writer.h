#pragma once

#include <unordered_set>

#include "quillmark/platform/formats/docx/writing/drawing_writer.h"
#include "quillmark/platform/formats/docx/writing/numbering_writer.h"

namespace quillmark {

/// What content takes from the page or the cell around it.
struct TDocXSurroundings {
  int Width = 0;  ///< In twips.
  TAlphaColor Color = kWhite;
  bool Hidden = false;
};

/// Writes the paragraphs and tables of a document or a cell.
class TDocXBodyWriter {
 public:
  TDocXBodyWriter(TOutputBuffer& out, TDocXStyleMarkup& markup, TDocXNumberingWriter& numbering,
                  TDocXResources& resources)
      : out_(out),
        markup_(markup),
        numbering_(numbering),
        resources_(resources),
        drawings_(out, markup, resources) {}

  TOutputBuffer& Out() const { return out_; }
  const TDocXStyleMarkup& Markup() const { return markup_; }

  /// What it writes always ends with a paragraph, as the format demands.
  void Write(const TCustomKXData& data, const TDocXSurroundings& around);

 private:
  /// Returns the index after the paragraph.
  int WriteParagraph(const TCustomKXData& data, int first, const TDocXSurroundings& around);
  void WriteParagraphStart(const TCustomKXData& data, int first, int end, bool hidden);
  /// What must stand between a table and another, or the start or end of the content. Either
  /// table may be null.
  void WriteSpacer(const TKXTableItemInfo* above, const TKXTableItemInfo* below, bool required);

  void WriteItem(const TCustomKXItemInfo& item, const TDocXSurroundings& around);
  void WriteRunStart(int style_no, bool hidden);
  void WriteText(std::u16string_view chars, const TFontInfo& font);
  void WriteBookmark(std::u16string_view name);
  /// False, with nothing written, when the item has no link that may be exported.
  bool WriteLinkStart(const TKXItemStrings& strings);

  TOutputBuffer& out_;
  TDocXStyleMarkup& markup_;
  TDocXNumberingWriter& numbering_;
  TDocXResources& resources_;
  TDocXDrawingWriter drawings_;
  std::unordered_set<std::u16string_view> bookmarks_;
};

}  // namespace quillmark
