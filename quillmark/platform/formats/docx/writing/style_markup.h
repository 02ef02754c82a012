#pragma once

#include <array>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/formats/docx/writing/xml_output.h"

namespace quillmark {

/// What an item adds to the properties of its text style.
struct TDocXRunExtras {
  bool Hidden = false;
  int Raise = 0;     ///< In half points.
  TKXBorder Border;  ///< In the units of the style sheet.
};

/// A style sheet as DocX properties. Text is formatted directly, by how it differs from text style
/// 0, whose font is the document's default.
class TDocXStyleMarkup {
 public:
  explicit TDocXStyleMarkup(const TKXStyle& style);

  const TKXStyle& Style() const { return style_; }
  /// Within the range that word processors take.
  int Twips(TKXStyleLength length) const;
  int PositiveTwips(TKXStyleLength length) const { return Twips(std::max(length, 0)); }

  /// A paragraph or a run up to its content, for one that has nothing but its style and the
  /// direction that it states.
  const std::string& ParagraphStart(int para_no, TKXParaDirection direction);
  const std::string& RunStart(int style_no);

  /// `w:rPr`, unless it would be empty.
  void WriteRunProperties(TOutputBuffer& out, const TFontInfo& font,
                          const TDocXRunExtras& extras = {}) const;
  /// The content of `w:pPr` from the tab stops on. A list item leaves its indents to its list.
  void WriteParagraphProperties(TOutputBuffer& out, const TParaInfo& para,
                                TKXParaDirection direction, bool in_list) const;
  /// The attributes of `w:ind` for the left side.
  void WriteLeftIndents(TOutputBuffer& out, TKXStyleLength left, TKXStyleLength first) const;
  void WriteBorder(TOutputBuffer& out, std::string_view name, TKXBorder border) const;
  static void WriteShading(TOutputBuffer& out, TAlphaColor color);

  /// The content of the styles part.
  void WriteStyles(TOutputBuffer& out) const;

 private:
  const TKXStyle& style_;
  // Both are empty until first needed; the first by direction.
  std::vector<std::array<std::string, kxpdRightToLeft + 1>> paragraph_starts_;
  std::vector<std::string> run_starts_;
};

}  // namespace quillmark
