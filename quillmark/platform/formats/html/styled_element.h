#pragma once

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/formats/html/css_sheet.h"
#include "quillmark/platform/formats/html/html_tree.h"

namespace quillmark {

enum class TWhiteSpace : std::uint8_t { kCollapse, kKeepLines, kKeep };

/// What an element hands down to its content. Lengths are in twips.
struct TInheritedStyle {
  TFontInfo Font;
  TParaInfo Para;  ///< Without the spaces before and after.
  TWhiteSpace WhiteSpace = TWhiteSpace::kCollapse;
  bool Hidden = false;
  std::string_view LinkTarget;
  std::string_view Hint;
  std::string_view ListStyleType;
};

/// Within `kMaxLayoutLength`.
TKXStyleLength PixelsToTwips(double pixels);

/// An element with all that its tag, its attributes and the page's rules say about its look.
class TStyledElement {
 public:
  TStyledElement(THtmlNode node, const TInheritedStyle& parent, const TCssSheet& sheet);

  const THtmlNode Node;
  const std::string_view Tag;
  TCssDeclarations Css;
  TInheritedStyle Style;

  bool IsBlock() const { return is_block_; }
  /// In twips.
  std::optional<TKXStyleLength> Length(TCss property) const;
  /// A margin or a padding, in twips; never negative.
  TKXStyleLength Space(TCss property, TKXSide side) const;
  TKXBestWidth Width() const;
  TAlphaColor Background() const;
  /// Nothing when the element says nothing of that side.
  std::optional<TKXBorder> Border(TKXSide side) const;

 private:
  void TakeAttributes();
  void TakeFont();
  void TakeFontSize();
  void TakeColors();
  void TakeDirection();
  void TakeParagraph();
  void TakeLineSpacing();
  void TakeTabStops();
  void TakeRest();
  double Em() const;

  bool is_block_ = false;
};

}  // namespace quillmark
