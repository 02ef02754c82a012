#pragma once

#include <optional>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/formats/rtf/rtf_header.h"

namespace quillmark::rtf {

/// The character formatting in force. Fonts and colors are numbers in the header's tables.
struct TCharacterFormat {
  static constexpr int kUnset = -1;

  int Font = THeader::kDefaultFont;
  /// The font whose code page the bytes are in. An East Asian font that merely accompanies the
  /// Latin one counts only here, so that it does not cut a run in two.
  int CodePageFont = THeader::kDefaultFont;
  bool InDoubleByteRun = false;
  int HalfPoints = kUnset;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TKXSubSuperScript Script = kxssNormal;
  int Color = kUnset;
  int Shading = kUnset;
  int Highlight = kUnset;
  bool Hidden = false;
  bool Deleted = false;  ///< By a tracked change.
  TKXBorder Border;
  /// After `\rtlch`, which makes size, weight and slant those of complex-script letters.
  bool InRightToLeftRun = false;
  /// For the letters of complex scripts, which take nothing of the others' size, weight or slant.
  int ComplexHalfPoints = kUnset;
  bool ComplexBold = false;
  bool ComplexItalic = false;

  /// False when the word is not about characters.
  bool Apply(const TToken& word);
  /// The format of Latin text, or of complex-script text, with nothing left of the other.
  TCharacterFormat ForScript(bool complex) const;
  TFontInfo ToStyle(const THeader& header) const;

  bool operator==(const TCharacterFormat&) const = default;
};

/// The paragraph formatting in force.
struct TParagraphFormat {
  /// But for the line spacing, and aligned by the sides of the page.
  TSharedValue<TParaInfo> Info;
  bool HasIndent = false;
  int LineSpacing = 0;
  bool LineSpacingIsMultiple = false;
  TKXTabAlign NextTabAlign = kxtaLeft;
  TKXTabLeader NextTabLeader = kxtlNone;
  bool PageBreakBefore = false;
  bool InTable = false;
  int Nesting = 0;
  int ListOverride = 0;  ///< 0 outside lists.
  int ListLevel = 0;
  /// What `TLists::ReadOldNumbering` has returned.
  std::optional<int> OldNumbering;

  /// False when the word is not about paragraphs.
  bool Apply(const TToken& word);
  TParaInfo ToStyle() const;
  /// How many tables lie around the paragraph.
  int TableDepth() const { return std::max(Nesting, InTable ? 1 : 0); }
};

}  // namespace quillmark::rtf
