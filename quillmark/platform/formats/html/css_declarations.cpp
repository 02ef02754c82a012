/*
 * Turns the text of CSS declarations into one value per known property. `Parse` cuts the text into
 * names and values, and `Declare` sends each to a plain property, to a shorthand or to the
 * properties that exist once per side. Everything ends in `Set`, so a later declaration replaces
 * an earlier one. Values are not checked here beyond their length. They are kept as views, so the
 * parsed text must outlive the object.
 */
#include "quillmark/platform/formats/html/css_declarations.h"

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

using TNamedProperty = std::pair<std::string_view, TCss>;

// Several names may lead to one property: the old page-break names and the short forms count as
// their modern or longer counterparts, and whichever comes last wins.
constexpr TNamedProperty kPlainProperties[] = {
    {"--marker-format", TCss::kMarkerFormat},
    {"--tab-stops", TCss::kTabStops},
    {"background-color", TCss::kBackgroundColor},
    {"break-after", TCss::kBreakAfter},
    {"break-before", TCss::kBreakBefore},
    {"color", TCss::kColor},
    {"direction", TCss::kDirection},
    {"display", TCss::kDisplay},
    {"float", TCss::kFloat},
    {"font-family", TCss::kFontFamily},
    {"font-size", TCss::kFontSize},
    {"font-style", TCss::kFontStyle},
    {"font-weight", TCss::kFontWeight},
    {"height", TCss::kHeight},
    {"line-height", TCss::kLineHeight},
    {"list-style", TCss::kListStyleType},
    {"list-style-type", TCss::kListStyleType},
    {"page-break-after", TCss::kBreakAfter},
    {"page-break-before", TCss::kBreakBefore},
    {"size", TCss::kPageSize},
    {"text-align", TCss::kTextAlign},
    {"text-decoration", TCss::kTextDecoration},
    {"text-decoration-line", TCss::kTextDecoration},
    {"text-indent", TCss::kTextIndent},
    {"vertical-align", TCss::kVerticalAlign},
    {"white-space", TCss::kWhiteSpace},
    {"width", TCss::kWidth},
};

// Each of these stands for four consecutive values, and `OnSide` picks one of them.
constexpr TNamedProperty kSidedProperties[] = {
    {"margin", TCss::kMargin},
    {"padding", TCss::kPadding},
    {"border-width", TCss::kBorderWidth},
    {"border-style", TCss::kBorderStyle},
    {"border-color", TCss::kBorderColor},
};

std::optional<TCss> Find(std::span<const TNamedProperty> properties, std::string_view name) {
  for (const auto& [known, property] : properties) {
    if (known == name) return property;
  }
  return std::nullopt;
}

/// Takes the side out of a name: "border-top-width" becomes "border-width".
std::optional<TKXSide> TakeSide(std::string& name) {
  const std::size_t dash = name.find('-');
  if (dash == std::string::npos) return std::nullopt;
  // For "margin-left" the dash is at 6 and five characters go, which leaves "margin". In
  // "border-width" no side follows the dash, so the name stays whole and all sides are meant.
  for (const TKXSide side : kAllSides) {
    if (!std::string_view(name).substr(dash + 1).starts_with(kCssSides[side])) continue;
    name.erase(dash, 1 + kCssSides[side].size());
    return side;
  }
  return std::nullopt;
}

/// One to four values go clockwise from the top; a missing one is that of the opposite side.
std::string_view ValueForSide(const std::vector<std::string_view>& values, TKXSide side) {
  // Turns the side into its place in clockwise order, where top is 0 and left is 3. With "1px
  // 2px", left goes from 3 to 1 and gets 2px, and bottom goes from 2 to 0 and gets 1px. There must
  // be at least one value, or the loop would not end.
  std::size_t index = (side + 3) % 4;
  while (index >= values.size()) index = index >= 2 ? index - 2 : 0;
  return values[index];
}

TCss BorderPart(std::string_view word) {
  constexpr std::string_view kWidths[] = {"thin", "medium", "thick"};
  constexpr std::string_view kStyles[] = {"none",   "hidden", "solid", "dotted", "dashed",
                                          "double", "groove", "ridge", "inset",  "outset"};
  // Whatever is neither a width nor a style counts as a color, so an unknown word ends up there.
  if (ParseNumber(word) || ParseKeyword(word, kWidths)) return TCss::kBorderWidth;
  return ParseKeyword(word, kStyles) ? TCss::kBorderStyle : TCss::kBorderColor;
}

}  // namespace

bool TCssDeclarations::Is(TCss property, std::string_view keyword) const {
  return SameAsciiText((*this)[property], keyword);
}

void TCssDeclarations::Set(TCss property, std::string_view value) {
  // A refused value leaves the earlier one in force.
  if (value.empty() || value.size() > kMaxCssValueLength) return;
  values_[static_cast<int>(property)] = value;
}

void TCssDeclarations::Overlay(const TCssDeclarations& other) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!other.values_[i].empty()) values_[i] = other.values_[i];
  }
}

void TCssDeclarations::Parse(std::string_view text) {
  for (const std::string_view declaration : SplitCss(text, ";")) {
    const std::size_t colon = declaration.find(':');
    // Only the first colon separates, so a value may contain others.
    if (colon == std::string_view::npos) continue;
    const std::string_view rest = declaration.substr(colon + 1);
    // Cuts off "!important" and the like, which gives no precedence here.
    const std::string_view value = TrimSpaces(rest.substr(0, FindInCss(rest, "!")));
    // Only the name is put in lower case. It serves for the lookup and is not kept, whereas the
    // value must remain a view of the text.
    if (!value.empty()) Declare(AsciiLowerCase(TrimSpaces(declaration.substr(0, colon))), value);
  }
}

void TCssDeclarations::Declare(std::string_view name, std::string_view value) {
  if (const std::optional<TCss> property = Find(kPlainProperties, name)) {
    Set(*property, value);
  } else if (name == "font") {
    SetFont(value);
  } else if (name == "background") {
    SetBackground(value);
  } else {
    DeclareOnSides(std::string(name), value);
  }
}

void TCssDeclarations::DeclareOnSides(std::string name, std::string_view value) {
  const std::optional<TKXSide> only_side = TakeSide(name);
  const std::optional<TCss> property = Find(kSidedProperties, name);
  // "border" and "border-top" both arrive here as "border", which is in no table because its value
  // mixes width, style and color. Other unknown names are ignored.
  if (!property && name != "border") return;
  const std::vector<std::string_view> values = SplitCss(value);
  for (const TKXSide side : kAllSides) {
    if (only_side && side != *only_side) continue;
    if (property) {
      Set(OnSide(*property, side), ValueForSide(values, side));
    } else {
      SetBorder(side, value);
    }
  }
}

void TCssDeclarations::SetBorder(TKXSide side, std::string_view value) {
  // The shorthand also resets the parts it does not mention. After "1px solid" the color is
  // currentcolor, and after "red" alone the style is none, whatever was declared before.
  Set(OnSide(TCss::kBorderWidth, side), "medium");
  Set(OnSide(TCss::kBorderStyle, side), "none");
  Set(OnSide(TCss::kBorderColor, side), "currentcolor");
  for (const std::string_view word : SplitCss(value)) Set(OnSide(BorderPart(word), side), word);
}

// As in "italic bold 12pt/1.2 Times New Roman, serif".
void TCssDeclarations::SetFont(std::string_view value) {
  // Style and weight come before the size and are held back until it is found. A value without a
  // size, such as "caption", therefore changes nothing.
  std::string_view style = "normal";
  std::string_view weight = "normal";
  // The test for a weight must precede the one for a number, or "700" would be taken for the size.
  for (const std::string_view word : SplitCss(value)) {
    if (SameAsciiText(word, "italic") || SameAsciiText(word, "oblique")) {
      style = word;
    } else if (SameAsciiText(word, "bold") || (word.size() == 3 && word.ends_with("00"))) {
      weight = word;
    } else if (ParseNumber(word)) {
      const std::size_t slash = word.find('/');
      Set(TCss::kFontStyle, style);
      Set(TCss::kFontWeight, weight);
      Set(TCss::kFontSize, word.substr(0, slash));
      if (slash != std::string_view::npos) Set(TCss::kLineHeight, word.substr(slash + 1));
      // The family is all that follows the size, spaces and commas included. Subtracting the
      // pointers gives its start, which works because each word is a view into `value`.
      Set(TCss::kFontFamily, TrimSpaces(value.substr(word.data() + word.size() - value.data())));
      return;
    }
  }
}

void TCssDeclarations::SetBackground(std::string_view value) {
  // Drops an earlier color even if the value names none, as when it holds just a picture.
  Set(TCss::kBackgroundColor, "transparent");
  for (const std::string_view word : SplitCss(value)) {
    if (ParseColor(word)) Set(TCss::kBackgroundColor, word);
  }
}

}  // namespace quillmark
