/*
 * Settles the look of one HTML element while it is being constructed. The tag's built-in look, the
 * attributes, the page's sheet and the inline style are gathered in `Css` in that order, and the
 * Take methods then turn the declarations into values in `Style`, which starts as a copy of what
 * the parent hands down. Whatever no source mentions therefore stays inherited. Lengths in em and
 * the default border color rest on the finished font, so the font steps run before those that need
 * them. The public getters read `Css` afterwards, for what is not handed down to the content.
 */
#include "quillmark/platform/formats/html/styled_element.h"

#include <algorithm>

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::string_view kTagLooks = R"(
  address, article, aside, blockquote, body, caption, center, dd, details, dir, div, dl, dt,
  fieldset, figcaption, figure, footer, h1, h2, h3, h4, h5, h6, header, hr, li, main, menu, nav,
  ol, p, pre, section, summary, table, tbody, td, tfoot, th, thead, tr, ul { display: block }
  b, strong, th, h1, h2, h3, h4, h5, h6 { font-weight: bold }
  address, cite, dfn, em, i, var { font-style: italic }
  ins, u { text-decoration: underline }
  del, s, strike { text-decoration: line-through }
  code, kbd, pre, samp, tt { font-family: monospace }
  big { font-size: larger }
  small { font-size: smaller }
  sub { vertical-align: sub }
  sup { vertical-align: super }
  mark { background-color: yellow }
  caption, center, th { text-align: center }
  pre { white-space: pre }
  h1, h2, h3, h4, h5, h6 { margin: 12pt 0 6pt }
  h1 { font-size: 2em }
  h2 { font-size: 1.5em }
  h3 { font-size: 1.2em }
  h5 { font-size: .9em }
  h6 { font-size: .8em }
  dl, hr, p, pre { margin: 6pt 0 }
  blockquote, figure { margin: 6pt 24pt }
  dd { margin-left: 24pt }
  dir, menu, ol, ul { padding-left: 24pt; list-style-type: disc }
  ol { list-style-type: decimal }
)";
constexpr TAlphaColor kLinkColor = 0xFF0563C1;

// The conversion to double comes before the division, so the quotient keeps its fraction.
constexpr double kPixelsPerPoint = double{kStandardPixelsPerInch} / kPointsPerInch;
/// What a length in percent is taken of.
constexpr double kWholeWidth = 640;

/// By the "size" of <font>, from 1, and in points.
constexpr std::string_view kSizeNames[] = {"xx-small", "x-small", "small",    "medium",
                                           "large",    "x-large", "xx-large", "xxx-large"};
// Runs parallel to `kSizeNames`: "medium" is index 3 there, so it means 12 points. A change to one
// list needs the same change in the other.
constexpr double kNamedSizes[] = {7, 7.5, 10, 12, 13.5, 18, 24, 36};

// The sheet is parsed at the first call and then shared by every element.
const TCssSheet& TagLooks() {
  static const TCssSheet kSheet(kTagLooks);
  return kSheet;
}

// A number without a sign is an index into `kSizeNames`, one with a sign counts from medium. So
// "-1" gives 3 - 1 = 2, "small", and "9" is held at 7, "xxx-large". Index 0 is out of reach, as
// the sizes of the tag begin at 1.
std::string_view FontSizeName(std::string_view size) {
  constexpr int kMedium = 3;
  const std::optional<int> number = ParseInteger(size);
  if (!number) return {};
  // In 64 bits, the sum with an extreme number cannot overflow before it is clamped.
  const std::int64_t base = IsDigit(size.front()) ? 0 : kMedium;
  return kSizeNames[std::clamp<std::int64_t>(base + *number, 1, std::size(kSizeNames) - 1)];
}

// The position in `kTypes` is cast to the list type, so "a" gives type 2. Case matters, since "a"
// and "A" are different numberings. Longer values, such as "square", pass through as the CSS names
// they already are.
std::string_view ListTypeName(std::string_view type) {
  constexpr std::string_view kTypes = "*1aAiI";  // By `TKXListType`.
  const std::size_t index = type.size() == 1 ? kTypes.find(type) : std::string_view::npos;
  if (index == std::string_view::npos) return type;
  return ListFormatOf(static_cast<TKXListType>(index)).CssName;
}

/// The first of the families that is more than a wish for the system's own font.
std::optional<TKXUnicodeString> FontName(std::string_view families) {
  // Each generic name is replaced by the font at the same index of `kStandIns`, so "serif" gives
  // Times New Roman.
  constexpr std::string_view kGeneric[] = {"sans-serif", "serif", "monospace"};
  constexpr std::u16string_view kStandIns[] = {u"Arial", u"Times New Roman", u"Courier New"};
  constexpr std::string_view kWishes[] = {"inherit", "initial", "system-ui", "BlinkMacSystemFont"};
  for (const std::string_view family : SplitCss(families, ",")) {
    if (const auto generic = ParseKeyword(family, kGeneric)) {
      return TKXUnicodeString(kStandIns[*generic]);
    }
    // A wish is passed over in favor of the next family: "-apple-system, Georgia" gives Georgia.
    // With nothing but wishes there is no result, and `TakeFont` keeps the inherited font.
    const bool is_wish = ParseKeyword(family, kWishes) || family.starts_with('-') ||
                         family.starts_with("ui-") || family.starts_with("var(");
    if (!is_wish) return ParseString(family);
  }
  return std::nullopt;
}

bool IsTablePart(std::string_view tag) {
  constexpr std::string_view kParts[] = {"table", "thead", "tbody", "tfoot", "tr", "td", "th"};
  return std::ranges::count(kParts, tag) > 0;
}

}  // namespace

TKXStyleLength PixelsToTwips(double pixels) {
  // The limit holds on both sides of zero, because margins and first-line indents may be negative.
  constexpr int kMost = kMaxLayoutLength * kTwipsPerInch;
  return std::clamp(RoundToInt(pixels * kTwipsPerInch / kStandardPixelsPerInch), -kMost, kMost);
}

TStyledElement::TStyledElement(THtmlNode node, const TInheritedStyle& parent,
                               const TCssSheet& sheet)
    : Node(node), Tag(node.Tag()), Style(parent) {
  TagLooks().Apply(Tag, {}, Css);
  // The tag's own kind is noted before attributes and sheets can change the display value. It
  // remains in force for values that the tests below do not know, such as "none".
  is_block_ = Css.Is(TCss::kDisplay, "block");
  TakeAttributes();
  sheet.Apply(Tag, Node.Attribute("class"), Css);
  Css.Parse(Node.Attribute("style"));

  constexpr std::string_view kBlocks[] = {"block", "list-item", "flex", "grid", "table"};
  // This covers "inline-block" too, which makes even a <div> part of the surrounding line.
  if (Css[TCss::kDisplay].starts_with("inline")) is_block_ = false;
  if (ParseKeyword(Css[TCss::kDisplay], kBlocks)) is_block_ = true;
  // The font comes first because `Em` reads its size, and the direction comes before the paragraph
  // because alignment depends on it.
  TakeFont();
  TakeColors();
  // The paragraphs inside take the direction of the whole document too.
  if (is_block_ || Tag == "html") TakeDirection();
  if (is_block_) TakeParagraph();
  TakeRest();
}

void TStyledElement::TakeAttributes() {
  Css.Set(TCss::kBackgroundColor, Node.Attribute("bgcolor"));
  Css.Set(TCss::kWidth, Node.Attribute("width"));
  Css.Set(TCss::kHeight, Node.Attribute("height"));
  Css.Set(TCss::kVerticalAlign, Node.Attribute("valign"));
  Css.Set(TCss::kListStyleType, ListTypeName(Node.Attribute("type")));
  Css.Set(TCss::kDirection, Node.Attribute("dir"));
  const std::string_view align = Node.Attribute("align");
  // On an image or a table this attribute places the box itself, elsewhere it places the lines
  // inside.
  Css.Set(Tag == "img" || Tag == "table" ? TCss::kFloat : TCss::kTextAlign, align);
  if (Tag == "font") {
    Css.Set(TCss::kColor, Node.Attribute("color"));
    Css.Set(TCss::kFontFamily, Node.Attribute("face"));
    Css.Set(TCss::kFontSize, FontSizeName(Node.Attribute("size")));
  } else if (Tag == "img") {
    // The same attribute may name a side or a height for an image, so its value goes to both
    // properties.
    Css.Set(TCss::kVerticalAlign, align);
    Css.Set(OnSide(TCss::kMargin, kxsdLeft), Node.Attribute("hspace"));
    Css.Set(OnSide(TCss::kMargin, kxsdTop), Node.Attribute("vspace"));
  } else if (Tag == "a" && !Node.Attribute("href").empty()) {
    // The underline is only a declaration, so a sheet can still take it away. The color is set
    // directly in the font, and `TakeColors` replaces it when a color is declared. An <a> without
    // an address gets neither.
    Css.Set(TCss::kTextDecoration, "underline");
    Style.LinkTarget = Node.Attribute("href");
    Style.Font.IsLink = true;
    Style.Font.Color = kLinkColor;
  }
}

// The result follows the current font size. Until `TakeFontSize` stores a new one, that is the
// parent's.
double TStyledElement::Em() const { return Style.Font.Size * kPixelsPerPoint; }

void TStyledElement::TakeFont() {
  TFontInfo& font = Style.Font;
  if (auto name = FontName(Css[TCss::kFontFamily])) font.FontName = std::move(*name);

  constexpr std::string_view kWeights[] = {"normal", "lighter", "bold", "bolder"};
  constexpr int kLeastBoldWeight = 600;
  // The last two names are the bold ones, so "lighter" gives a normal weight whatever the parent
  // has.
  if (const auto weight = ParseKeyword(Css[TCss::kFontWeight], kWeights)) font.Bold = *weight >= 2;
  if (const auto weight = ParseNumber(Css[TCss::kFontWeight]))
    font.Bold = *weight >= kLeastBoldWeight;

  constexpr std::string_view kSlants[] = {"normal", "italic", "oblique"};
  if (const auto slant = ParseKeyword(Css[TCss::kFontStyle], kSlants)) font.Italic = *slant > 0;

  // Words are applied in turn on top of the inherited lines. "line-through" inside underlined text
  // thus gives both, and only "none" removes what the parent had.
  for (const std::string_view line : SplitCss(Css[TCss::kTextDecoration])) {
    if (SameAsciiText(line, "none")) font.Underline = font.StrikeOut = false;
    if (SameAsciiText(line, "underline")) font.Underline = true;
    if (SameAsciiText(line, "line-through")) font.StrikeOut = true;
  }

  // A script is shown smaller without being told to.
  if (Css.Is(TCss::kVerticalAlign, "sub")) {
    font.Script = kxssSubscript;
  } else if (Css.Is(TCss::kVerticalAlign, "super")) {
    font.Script = kxssSuperscript;
  } else {
    // A declared size is left unread for scripts, so the "smaller" in the look of <sub> and <sup>
    // does not shrink them a second time.
    TakeFontSize();
  }
}

void TStyledElement::TakeFontSize() {
  constexpr double kStep = 1.2;
  const std::string_view value = Css[TCss::kFontSize];
  if (value.empty()) return;
  double size = Style.Font.Size;
  // Percent and em are both taken of the inherited size: inside 12 points, "150%" and "1.5em" each
  // give 18.
  if (const auto pixels = ParseLength(value, Em(), Em())) size = *pixels / kPixelsPerPoint;
  if (const auto named = ParseKeyword(value, kSizeNames)) size = kNamedSizes[*named];
  if (SameAsciiText(value, "larger")) size *= kStep;
  if (SameAsciiText(value, "smaller")) size /= kStep;
  // Sizes are kept to a hundredth of a point, so "smaller" within 10 points gives 8.33. The clamp
  // comes last and thus covers every way of stating a size.
  const auto rounded = static_cast<float>(RoundToInt(size * 100) / 100.0);
  Style.Font.Size = std::clamp(rounded, kMinLayoutFontSize, kMaxLayoutFontSize);
}

// A paragraph has no color, so its text gets that, unless it is the paper's own.
void TStyledElement::TakeColors() {
  Style.Font.Color = ParseColor(Css[TCss::kColor]).value_or(Style.Font.Color);
  const TAlphaColor background = Background();
  if (background == kNoColor) return;
  // White on a block or on the page clears an inherited background. White on an inline element is
  // kept, so it still shows within a colored text.
  const bool is_paper = background == kWhite && (is_block_ || Tag == "html");
  // The text of a table part gets no color of its own. The part's color remains available from
  // `Background`.
  Style.Font.BackColor = is_paper || IsTablePart(Tag) ? kNoColor : background;
}

// A style sheet overrules the `dir` attribute, as it does other attributes.
void TStyledElement::TakeDirection() {
  // The index is cast to the direction, so the names must stay in the order of `TKXParaDirection`.
  constexpr std::string_view kDirections[] = {"auto", "ltr", "rtl"};
  if (const auto direction = ParseKeyword(Css[TCss::kDirection], kDirections)) {
    Style.Para.Direction = static_cast<TKXParaDirection>(*direction);
  }
}

void TStyledElement::TakeParagraph() {
  TParaInfo& para = Style.Para;
  // Left and right are the sides of the page, start and end those of the lines.
  if (const auto alignment = ParseKeyword(Css[TCss::kTextAlign], kCssAlignments)) {
    para.Alignment =
        AlignmentOnPage(static_cast<TKXAlignment>(*alignment), para.Direction == kxpdRightToLeft);
  }
  // The stored alignment is relative to the direction of the lines, so these two need no
  // conversion, unlike "left" and "right" above.
  if (Css.Is(TCss::kTextAlign, "start")) para.Alignment = kxaLeft;
  if (Css.Is(TCss::kTextAlign, "end")) para.Alignment = kxaRight;
  para.FirstIndent = Length(TCss::kTextIndent).value_or(para.FirstIndent);
  TakeLineSpacing();
  TakeTabStops();
  // The page has margins of its own.
  if (Tag == "body") return;
  // Indents add up through nested blocks: a <blockquote> with its margin of 24 points, or 480
  // twips, inside another one begins at 960. A negative margin can take back some of the outer
  // indent, but the sum never falls below zero.
  const auto indent = [&](TKXStyleLength outer, TKXSide side) {
    const TKXStyleLength margin = Length(OnSide(TCss::kMargin, side)).value_or(0);
    return std::clamp(outer + margin + Space(TCss::kPadding, side), 0,
                      kMaxLayoutLength * kTwipsPerInch);
  };
  para.LeftIndent = indent(para.LeftIndent, kxsdLeft);
  para.RightIndent = indent(para.RightIndent, kxsdRight);
}

// Word processors mean percent of the font's own spacing, whatever a browser makes of it. A length
// is the pitch of the lines.
void TStyledElement::TakeLineSpacing() {
  constexpr int kLeast = 25;
  constexpr int kMost = 1'000;
  const std::string_view value = Css[TCss::kLineHeight];
  TParaInfo& para = Style.Para;
  const double normal = Em() * kNormalLineHeight;
  std::optional<double> height = ParseLength(value, Em(), normal);
  // Without a usable value, the inherited spacing stays as it is.
  if (!height && !SameAsciiText(value, "normal")) return;
  // All three fields are reset together, so that an exact height from the parent does not survive
  // beside a new multiple.
  para.LineSpacing = 100;
  para.LineRule = kxlrMultiple;
  para.LineHeight = 0;
  if (!height) return;
  // A letter at the end means a unit, as in "18pt" or "1.5em". The word "normal" ends in a letter
  // too, but has returned by now.
  if (IsAsciiLetter(value.back())) {
    para.LineRule = kxlrExactly;
    // At least one twip, since 0 is what goes with a multiple.
    para.LineHeight = std::max(PixelsToTwips(*height), 1);
    return;
  }
  // A bare number counts font sizes, a percentage has already been taken of the normal height. If
  // that height were 1.2 em, "1.5" would give 125 and "150%" would give 150.
  if (IsDigit(value.back())) *height *= Em();
  para.LineSpacing = std::clamp(RoundToInt(*height / normal * 100), kLeast, kMost);
}

void TStyledElement::TakeTabStops() {
  // The value is a flat list of alignment and position, each pair with an optional leader after
  // it.
  const std::vector<std::string_view> words = SplitCss(Css[TCss::kTabStops]);
  if (words.empty()) return;
  std::vector<TKXTabStop>& tabs = Style.Para.Tabs;
  // Stops replace the inherited ones rather than join them. A single word makes no pair, so it
  // just clears the list.
  tabs.clear();
  for (std::size_t i = 0; i + 1 < words.size() && std::ssize(tabs) < kMaxTabStops; i += 2) {
    // The table of alignments is cut after the right one, because a tab stop cannot take those
    // that follow.
    const auto align = ParseKeyword(words[i], std::span(kCssAlignments).first(kxtaRight + 1));
    const auto position = ParseLength(words[i + 1], Em(), kWholeWidth);
    const auto leader =
        i + 2 < words.size() ? ParseKeyword(words[i + 2], kCssTabLeaders) : std::nullopt;
    // A leader makes the entry three words long, so the next pair begins one word later. An entry
    // with an unreadable half is dropped and reading goes on behind it.
    if (leader) ++i;
    if (align && position) {
      tabs.push_back({PixelsToTwips(*position), static_cast<TKXTabAlign>(*align),
                      static_cast<TKXTabLeader>(leader.value_or(kxtlNone))});
    }
  }
  std::ranges::sort(tabs, {}, &TKXTabStop::Position);
}

void TStyledElement::TakeRest() {
  constexpr std::string_view kCollapsing[] = {"normal", "nowrap"};
  constexpr std::string_view kKeeping[] = {"pre", "pre-wrap", "break-spaces"};
  if (ParseKeyword(Css[TCss::kWhiteSpace], kCollapsing)) Style.WhiteSpace = TWhiteSpace::kCollapse;
  if (ParseKeyword(Css[TCss::kWhiteSpace], kKeeping)) Style.WhiteSpace = TWhiteSpace::kKeep;
  if (Css.Is(TCss::kWhiteSpace, "pre-line")) Style.WhiteSpace = TWhiteSpace::kKeepLines;

  // Nothing here resets the flag, so content cannot show itself inside a hidden parent.
  if (Node.HasAttribute("hidden") || Css.Is(TCss::kDisplay, "none")) Style.Hidden = true;
  // The test is for presence, not for content, so an empty title removes the hint that the parent
  // handed down.
  if (Node.HasAttribute("title")) Style.Hint = Node.Attribute("title");
  if (!Css[TCss::kListStyleType].empty()) Style.ListStyleType = Css[TCss::kListStyleType];
}

// Percent is taken of a fixed 640 pixels, so "50%" gives 320 whatever the real width. An empty
// result differs from a stated zero, which lets callers fall back to inherited values.
std::optional<TKXStyleLength> TStyledElement::Length(TCss property) const {
  const std::optional<double> pixels = ParseLength(Css[property], Em(), kWholeWidth);
  return pixels ? std::optional(PixelsToTwips(*pixels)) : std::nullopt;
}

TKXStyleLength TStyledElement::Space(TCss property, TKXSide side) const {
  return std::max(0, Length(OnSide(property, side)).value_or(0));
}

TKXBestWidth TStyledElement::Width() const {
  const std::string_view value = Css[TCss::kWidth];
  // A percentage stays relative instead of going through `Length`, which would fix it in twips. A
  // missing or negative width becomes 0.
  if (!value.ends_with('%')) return {std::max(0, Length(TCss::kWidth).value_or(0))};
  return TKXBestWidth::Percent(std::clamp(RoundToInt(ParseNumber(value).value_or(0)), 0, 100));
}

TAlphaColor TStyledElement::Background() const {
  return ParseColor(Css[TCss::kBackgroundColor]).value_or(kNoColor);
}

std::optional<TKXBorder> TStyledElement::Border(TKXSide side) const {
  const TCss style = OnSide(TCss::kBorderStyle, side);
  // No result means that nothing was said, while `kNoBorder` means that a border was expressly
  // turned off.
  if (Css[style].empty()) return std::nullopt;
  if (Css.Is(style, "none") || Css.Is(style, "hidden")) return kNoBorder;

  const TCss width = OnSide(TCss::kBorderWidth, side);
  // Used only if the width is not a length. A missing width counts as "medium", 3 pixels.
  const int named_pixels = Css.Is(width, "thin") ? 1 : (Css.Is(width, "thick") ? 5 : 3);
  const TKXBorder border = {
      Length(width).value_or(PixelsToTwips(named_pixels)),
      ParseColor(Css[OnSide(TCss::kBorderColor, side)]).value_or(Style.Font.Color)};
  return border.IsVisible() ? border : kNoBorder;
}

}  // namespace quillmark
