/*
 * Reads run, paragraph, table and cell properties into formats whose members are optional, lays
 * such formats over one another, and converts the outcome to the fonts and paragraphs of the
 * model. An empty member means that the XML says nothing, which lets a value from a style show
 * through, while an explicit "none" is a value and overrides it. Defaults are therefore filled in
 * only by `ToFont` and `ToParagraph`, after all calls of `Apply`.
 */
#include "quillmark/platform/formats/docx/reading/formatting.h"

#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

template <typename T>
std::optional<T> Either(std::optional<T> first, std::optional<T> second) {
  return first ? first : second;
}

// Works member by member: a value in `over` wins, and an empty one leaves the base as it is. A
// base that is bold with size 12, overlaid with size 14 alone, stays bold at 14. A member missing
// from the list at the call is not inherited.
template <typename Format, typename... Members>
void Overlay(Format& base, const Format& over, Members... members) {
  ((base.*members = Either(over.*members, base.*members)), ...);
}

std::optional<std::string_view> ReadFontName(TXmlElement fonts, const TDocXThemeFonts& theme) {
  // A theme font goes before a name given beside it, and the ASCII pair before the other. If the
  // theme has no font for the role, the name is used. The result is a view into the theme or the
  // XML, so both must outlive the format.
  for (const auto& [by_theme, by_name] :
       {std::pair{"asciiTheme", "ascii"}, {"hAnsiTheme", "hAnsi"}}) {
    const std::string_view role = fonts.Attribute(by_theme);
    if (role.starts_with("major") && !theme.Major.empty()) return theme.Major;
    if (role.starts_with("minor") && !theme.Minor.empty()) return theme.Minor;
    if (const std::string_view name = fonts.Attribute(by_name); !name.empty()) return name;
  }
  return std::nullopt;
}

std::optional<float> ReadFontSize(TXmlElement size) {
  // Sizes come in half points of 10 twips each: "21" is 210 twips, or 10.5 points.
  constexpr double kTwipsPerHalfPoint = kTwipsPerPoint / 2.0;
  const auto twips = ParseDocXLength(size.Value(), kTwipsPerHalfPoint);
  // An empty optional compares less than 0, so this also rejects a size that could not be read.
  if (twips > 0) return static_cast<float>(*twips) / kTwipsPerPoint;
  return std::nullopt;
}

/// A pattern counts as the color that it looks like from afar.
std::optional<TAlphaColor> ReadShading(TXmlElement shading) {
  if (!shading) return std::nullopt;
  const std::string_view pattern = shading.Value();
  // An explicit "nil" removes the shading of a style, unlike a missing element, which keeps it.
  if (pattern == "nil") return kNoColor;
  const TAlphaColor fill = shading.Color("fill").value_or(kNoColor);
  // Patterns other than "solid" and the percentages count as 0 percent, so only their fill is
  // used.
  int percent = pattern == "solid" ? 100 : 0;
  // "pct25" gives 25; a number that cannot be read gives 0 and so the plain fill.
  if (pattern.starts_with("pct")) percent = TryStrToInt(FromUtf8(pattern.substr(3))).value_or(0);
  if (percent <= 0) return fill;
  const TAlphaColor ink = WithAlpha(shading.Color("color").value_or(kBlack), 0xFF);
  return BlendOver(ink, std::min(percent, 100) * (kOpaque / 100), BlendOver(fill, kOpaque));
}

std::optional<TAlphaColor> ReadHighlight(TXmlElement highlight) {
  constexpr std::pair<std::string_view, TAlphaColor> kColors[] = {
      {"black", kBlack},        {"blue", 0xFF0000FF},       {"cyan", 0xFF00FFFF},
      {"green", 0xFF00FF00},    {"magenta", 0xFFFF00FF},    {"red", 0xFFFF0000},
      {"yellow", 0xFFFFFF00},   {"white", kWhite},          {"darkBlue", 0xFF000080},
      {"darkCyan", 0xFF008080}, {"darkGreen", 0xFF008000},  {"darkMagenta", 0xFF800080},
      {"darkRed", 0xFF800000},  {"darkYellow", 0xFF808000}, {"darkGray", 0xFF808080},
      {"lightGray", kSilver},   {"none", kNoColor}};
  // "none" gives `kNoColor`, which is a value and so cancels an inherited highlight. An unknown
  // name gives nothing and leaves the inherited one.
  const std::string_view value = highlight.Value();
  for (const auto& [name, color] : kColors) {
    if (value == name) return color;
  }
  return std::nullopt;
}

/// Left and right mean start and end in a paragraph of either direction, as ours do.
std::optional<TKXAlignment> ReadAlignment(TXmlElement alignment) {
  if (alignment.Value() == "start") return kxaLeft;
  if (alignment.Value() == "end") return kxaRight;
  // The model has no distributed text, so the nearest alignment is taken.
  if (alignment.Value() == "distribute") return kxaJustify;
  return alignment.OneOf<TKXAlignment>(kDocXAlignments);
}

void AddTab(TDocXParaFormat& format, int position, const std::optional<TKXTabStop>& stop) {
  // When the limit is reached, a position that is already listed can still be replaced or cleared.
  if (std::ssize(format.Tabs) < kMaxTabStops || format.Tabs.contains(position)) {
    format.Tabs[position] = stop;
  }
}

void ReadTabs(TXmlElement tabs, TDocXParaFormat& format) {
  for (const TXmlElement tab : tabs) {
    const std::optional<int> position = tab.Twips("pos");
    const std::string_view kind = tab.Value();
    // A "bar" draws a vertical line and stops no text.
    if (!position || kind == "bar") continue;
    // Used for kinds that the table of alignments does not have: text at a decimal stop is mostly
    // to the left of it, as at a right one.
    const TKXTabAlign nearest = kind == "end" || kind == "decimal" ? kxtaRight : kxtaLeft;
    const TKXTabAlign align = tab.OneOf<TKXTabAlign>(kDocXTabAligns).value_or(nearest);
    // The place in the table becomes the enum value, so `kDocXTabLeaders` must keep the order of
    // `TKXTabLeader`.
    const auto leader = std::ranges::find(kDocXTabLeaders, tab.Attribute("leader"));
    const TKXTabStop stop = {*position, align,
                             leader == kDocXTabLeaders.end()
                                 ? kxtlNone
                                 : static_cast<TKXTabLeader>(leader - kDocXTabLeaders.begin())};
    // A cleared stop is kept as an empty entry. If a style has a stop at 720 and the paragraph
    // clears 720, the entry overwrites that stop in `Apply`, and `ToParagraph` then leaves it out.
    AddTab(format, *position, kind == "clear" ? std::nullopt : std::optional(stop));
  }
}

void SetLineSpacing(const TDocXParaFormat& format, TParaInfo& para) {
  using enum TDocXParaFormat::LineRule;
  const int line = format.Line.value_or(0);
  // Without a usable value, the spacing that `TParaInfo` starts with stays.
  if (line <= 0) return;
  switch (format.Rule.value_or(kAuto)) {
    case kAuto:
      // Under the automatic rule a single line is 240 units, so 276 gives 115 percent. Under the
      // other two rules the same number is a height in twips.
      para.LineSpacing = std::max(RoundToInt(line / kDocXLineUnitsPerPercent), 1);
      break;
    case kAtLeast:
      para.LineRule = kxlrAtLeast;
      para.LineHeight = line;
      break;
    case kExact:
      para.LineRule = kxlrExactly;
      para.LineHeight = line;
      break;
  }
}

/// Automatic spacing overrules the length.
int SpaceOf(std::optional<int> space, std::optional<bool> automatic) {
  return automatic == true ? kDocXAutomaticSpacing : std::max(space.value_or(0), 0);
}

std::optional<TKXBorder> ReadBorder(TXmlElement border) {
  // No element leaves an inherited border in place; "nil" and "none" take it away.
  if (!border) return std::nullopt;
  if (border.Value() == "nil" || border.Value() == "none") return kNoBorder;
  // The size is in eighths of a point, so the range runs from a quarter point to 12 points, and 4
  // is half a point, or 10 twips. A border without a size gets the thinnest line.
  const int size = std::clamp(border.Integer("sz").value_or(0), 2, 96);
  return TKXBorder{RoundToInt(size * kDocXTwipsPerBorderUnit),
                   WithAlpha(border.Color("color").value_or(kBlack), 0xFF)};
}

/// Newer files say "start" and "end" for left and right.
TXmlElement SideOf(TXmlElement sides, TKXSide side) {
  // The older name wins if both are there. Top and bottom have no second name.
  if (const TXmlElement found = sides[kDocXSides[side]]) return found;
  if (side == kxsdLeft) return sides["start"];
  return side == kxsdRight ? sides["end"] : TXmlElement();
}

}  // namespace

TKXUnicodeString DocXName(std::string_view utf8) {
  // A UTF-16 unit takes at most 3 bytes in UTF-8, as a character of 4 bytes becomes two units.
  // Cutting the bytes first keeps a huge name from being converted whole; the second cut is still
  // needed, since plain ASCII would leave three times the limit.
  constexpr std::size_t kMostBytesPerCharacter = 3;
  return FromUtf8(utf8.substr(0, kMaxImportedNameLength * kMostBytesPerCharacter))
      .substr(0, kMaxImportedNameLength);
}

// Reads only what is said here. The members for complex scripts are kept apart, because whether
// they apply is decided per call of `ToFont`.
TDocXRunFormat TDocXRunFormat::Read(TXmlElement properties, const TDocXThemeFonts& theme) {
  if (!properties) return {};
  TDocXRunFormat format = {.FontName = ReadFontName(properties["rFonts"], theme),
                           .Bold = properties["b"].OnOff(),
                           .Italic = properties["i"].OnOff(),
                           .Underline = properties["u"].Flag("val"),
                           .StrikeOut = properties["strike"].OnOff(),
                           .Hidden = properties["vanish"].OnOff(),
                           .Script = properties["vertAlign"].OneOf<TKXSubSuperScript>(kDocXScripts),
                           .Color = properties["color"].Color(),
                           .Shading = ReadShading(properties["shd"]),
                           .Highlight = ReadHighlight(properties["highlight"])};
  // A double line counts as a single one. Only "on" is taken over, so switching the double line
  // off does not undo `strike`.
  if (properties["dstrike"].OnOff() == true) format.StrikeOut = true;
  format.Size = ReadFontSize(properties["sz"]);
  if (const std::string_view name = properties["rFonts"].Attribute("cs"); !name.empty()) {
    format.ComplexFontName = name;
  }
  format.ComplexSize = ReadFontSize(properties["szCs"]);
  format.ComplexBold = properties["bCs"].OnOff();
  format.ComplexItalic = properties["iCs"].OnOff();
  const std::optional<bool> complex = properties["cs"].OnOff();
  const std::optional<bool> right_to_left = properties["rtl"].OnOff();
  // Set as soon as either switch is present, so an explicit "off" can override a style that turned
  // it on.
  if (complex || right_to_left) format.AllComplex = complex == true || right_to_left == true;
  return format;
}

void TDocXRunFormat::Apply(const TDocXRunFormat& over) {
  using F = TDocXRunFormat;
  Overlay(*this, over, &F::FontName, &F::Size, &F::Bold, &F::Italic, &F::Underline, &F::StrikeOut,
          &F::Hidden, &F::Script, &F::Color, &F::Shading, &F::Highlight, &F::ComplexFontName,
          &F::ComplexSize, &F::ComplexBold, &F::ComplexItalic, &F::AllComplex);
}

TFontInfo TDocXRunFormat::ToFont(bool complex) const {
  // A highlight covers the shading. One that is absent or "none" lets the shading show through as
  // the background.
  const TAlphaColor highlight = Highlight.value_or(kNoColor);
  const std::optional<std::string_view> name =
      complex ? Either(ComplexFontName, FontName) : FontName;
  return {.FontName = DocXName(name.value_or("Times New Roman")),
          .Size = (complex ? ComplexSize : Size).value_or(10),
          .Bold = (complex ? ComplexBold : Bold).value_or(false),
          .Italic = (complex ? ComplexItalic : Italic).value_or(false),
          .Underline = Underline.value_or(false),
          .StrikeOut = StrikeOut.value_or(false),
          .Script = Script.value_or(kxssNormal),
          .Color = WithAlpha(Color.value_or(kBlack), 0xFF),
          .BackColor = highlight != kNoColor ? highlight : Shading.value_or(kNoColor)};
}

// Lengths are in twips. The plain names "left" and "right" win over "start" and "end" when both
// are given.
TDocXParaFormat TDocXParaFormat::Read(TXmlElement properties) {
  if (!properties) return {};
  const TXmlElement indents = properties["ind"];
  const TXmlElement spacing = properties["spacing"];
  TDocXParaFormat format = {.Alignment = ReadAlignment(properties["jc"]),
                            .RightToLeft = properties["bidi"].OnOff(),
                            .FirstIndent = indents.Twips("firstLine"),
                            .LeftIndent = Either(indents.Twips("left"), indents.Twips("start")),
                            .RightIndent = Either(indents.Twips("right"), indents.Twips("end")),
                            .SpaceBefore = spacing.Twips("before"),
                            .SpaceAfter = spacing.Twips("after"),
                            .Line = spacing.Twips("line"),
                            .AutoSpaceBefore = spacing.Flag("beforeAutospacing"),
                            .AutoSpaceAfter = spacing.Flag("afterAutospacing"),
                            .PageBreakBefore = properties["pageBreakBefore"].OnOff(),
                            .ContextualSpacing = properties["contextualSpacing"].OnOff(),
                            .NumberingId = properties["numPr"]["numId"].Integer(),
                            .NumberingLevel = properties["numPr"]["ilvl"].Integer()};
  // A hanging indent is a negative first line and overrules `firstLine`: 360 becomes -360.
  if (const auto hanging = indents.Twips("hanging")) format.FirstIndent = -*hanging;
  // The rule is set together with the line and never without it. A line of 240 without a rule must
  // say automatic outright, or it would be combined with an exact rule inherited from the style
  // and read as 240 twips.
  if (format.Line) {
    const std::string_view rule = spacing.Attribute("lineRule");
    format.Rule = rule == "exact" ? LineRule::kExact : LineRule::kAuto;
    if (rule == "atLeast") format.Rule = LineRule::kAtLeast;
  }
  ReadTabs(properties["tabs"], format);
  return format;
}

void TDocXParaFormat::Apply(const TDocXParaFormat& over) {
  using F = TDocXParaFormat;
  Overlay(*this, over, &F::Alignment, &F::RightToLeft, &F::FirstIndent, &F::LeftIndent,
          &F::RightIndent, &F::SpaceBefore, &F::SpaceAfter, &F::Line, &F::Rule, &F::AutoSpaceBefore,
          &F::AutoSpaceAfter, &F::PageBreakBefore, &F::ContextualSpacing, &F::NumberingId,
          &F::NumberingLevel);
  // Tab stops are merged by position instead of being replaced as a whole, so a paragraph adds to
  // those of its style.
  for (const auto& [position, stop] : over.Tabs) AddTab(*this, position, stop);
}

// The last step, for a format that is complete: whatever is still empty becomes a default, and the
// result can no longer be told apart from explicit values.
TParaInfo TDocXParaFormat::ToParagraph() const {
  TParaInfo para = {.Alignment = Alignment.value_or(kxaLeft),
                    .FirstIndent = FirstIndent.value_or(0),
                    .LeftIndent = LeftIndent.value_or(0),
                    .RightIndent = RightIndent.value_or(0),
                    .SpaceBefore = SpaceOf(SpaceBefore, AutoSpaceBefore),
                    .SpaceAfter = SpaceOf(SpaceAfter, AutoSpaceAfter)};
  SetLineSpacing(*this, para);
  for (const auto& [position, stop] : Tabs) {
    if (stop) para.Tabs.push_back(*stop);
  }
  // Without `w:bidi` a paragraph runs from left to right, whatever letter it starts with.
  para.Direction = RightToLeft.value_or(false) ? kxpdRightToLeft : kxpdLeftToRight;
  return para;
}

TDocXBoxFormat TDocXBoxFormat::Read(TXmlElement properties) {
  if (!properties) return {};
  // The same members serve for tables and cells; only the names of the elements for borders and
  // margins differ.
  const bool of_cell = properties.Is("tcPr");
  const TXmlElement borders = properties[of_cell ? "tcBorders" : "tblBorders"];
  const TXmlElement margins = properties[of_cell ? "tcMar" : "tblCellMar"];
  // One padding stands for both sides of a direction and is taken from the left and from the top.
  TDocXBoxFormat format = {.BetweenRows = ReadBorder(borders["insideH"]),
                           .BetweenColumns = ReadBorder(borders["insideV"]),
                           .HPadding = SideOf(margins, kxsdLeft).Twips("w"),
                           .VPadding = SideOf(margins, kxsdTop).Twips("w"),
                           .Shading = ReadShading(properties["shd"]),
                           .VAlign = properties["vAlign"].OneOf<TKXCellVAlign2>(kDocXCellVAligns),
                           .Alignment = ReadAlignment(properties["jc"]),
                           .Indent = properties["tblInd"].Twips("w")};
  for (const TKXSide side : kAllSides) format.Borders[side] = ReadBorder(SideOf(borders, side));
  return format;
}

void TDocXBoxFormat::Apply(const TDocXBoxFormat& over) {
  using F = TDocXBoxFormat;
  Overlay(*this, over, &F::BetweenRows, &F::BetweenColumns, &F::HPadding, &F::VPadding, &F::Shading,
          &F::VAlign, &F::Alignment, &F::Indent);
  // The borders are indexed by side and not by member, so `Overlay` cannot reach them.
  for (const TKXSide side : kAllSides) Borders[side] = Either(over.Borders[side], Borders[side]);
}

TDocXFormat TDocXFormat::Read(TXmlElement owner, const TDocXThemeFonts& theme) {
  // Filled by position: the order must remain run, paragraph, table, cell. The last two have the
  // same type, so swapping them would still compile.
  return {TDocXRunFormat::Read(owner["rPr"], theme), TDocXParaFormat::Read(owner["pPr"]),
          TDocXBoxFormat::Read(owner["tblPr"]), TDocXBoxFormat::Read(owner["tcPr"])};
}

void TDocXFormat::Apply(const TDocXFormat& over) {
  Run.Apply(over.Run);
  Para.Apply(over.Para);
  Table.Apply(over.Table);
  Cell.Apply(over.Cell);
}

}  // namespace quillmark
