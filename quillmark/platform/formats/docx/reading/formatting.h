#pragma once

// Formatting as a style or an element states it: only what is set overrules what lies beneath.
// Lengths are in twips.

#include <map>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/formats/docx/reading/xml_element.h"

namespace quillmark {

struct TDocXThemeFonts {
  std::string_view Major;
  std::string_view Minor;
};

/// A font name or list marker, cut to `kMaxImportedNameLength`.
TKXUnicodeString DocXName(std::string_view utf8);

struct TDocXRunFormat {
  std::optional<std::string_view> FontName;
  std::optional<float> Size;
  std::optional<bool> Bold, Italic, Underline, StrikeOut, Hidden;
  std::optional<TKXSubSuperScript> Script;
  std::optional<TAlphaColor> Color, Shading, Highlight;
  /// For the letters of complex scripts, which take nothing of the others' size, weight or slant.
  /// Where no style names a font for them, they keep the others' one.
  std::optional<std::string_view> ComplexFontName;
  std::optional<float> ComplexSize;
  std::optional<bool> ComplexBold, ComplexItalic;
  /// Whether all of the run's text takes the complex-script values, its Latin letters too.
  std::optional<bool> AllComplex;

  /// From `w:rPr`.
  static TDocXRunFormat Read(TXmlElement properties, const TDocXThemeFonts& theme);
  void Apply(const TDocXRunFormat& over);
  /// The font of the run's complex-script text, or of its other text.
  TFontInfo ToFont(bool complex = false) const;
};

struct TDocXParaFormat {
  enum class LineRule : std::uint8_t { kAuto, kExact, kAtLeast };

  std::optional<TKXAlignment> Alignment;
  std::optional<bool> RightToLeft;
  std::optional<int> FirstIndent, LeftIndent, RightIndent, SpaceBefore, SpaceAfter, Line;
  std::optional<LineRule> Rule;
  /// Automatic spacing, where set, takes the place of `SpaceBefore` or `SpaceAfter`.
  std::optional<bool> AutoSpaceBefore, AutoSpaceAfter;
  std::optional<bool> PageBreakBefore;
  std::optional<bool> ContextualSpacing;  ///< No space towards paragraphs of the same style.
  std::optional<int> NumberingId, NumberingLevel;
  /// By position; nothing clears the stop there.
  std::map<int, std::optional<TKXTabStop>> Tabs;

  /// From `w:pPr`.
  static TDocXParaFormat Read(TXmlElement properties);
  void Apply(const TDocXParaFormat& over);
  TParaInfo ToParagraph() const;
};

/// What tables and cells both have.
struct TDocXBoxFormat {
  std::array<std::optional<TKXBorder>, 4> Borders;  ///< By `TKXSide`.
  std::optional<TKXBorder> BetweenRows, BetweenColumns;
  std::optional<int> HPadding, VPadding;
  std::optional<TAlphaColor> Shading;
  std::optional<TKXCellVAlign2> VAlign;
  std::optional<TKXAlignment> Alignment;
  std::optional<int> Indent;

  /// From `w:tblPr` or `w:tcPr`.
  static TDocXBoxFormat Read(TXmlElement properties);
  void Apply(const TDocXBoxFormat& over);
};

struct TDocXFormat {
  TDocXRunFormat Run;
  TDocXParaFormat Para;
  TDocXBoxFormat Table;
  TDocXBoxFormat Cell;

  /// From an element that has those four kinds of properties as its children.
  static TDocXFormat Read(TXmlElement owner, const TDocXThemeFonts& theme);
  void Apply(const TDocXFormat& over);
};

}  // namespace quillmark
