/*
 * Keeps the character and paragraph formatting in force while an RTF file is read, and turns it
 * into the program's own styles. `Apply` looks a word up in a static table and changes the state
 * at once, while whatever depends on several words, such as line spacing or a font's name, waits
 * for `ToStyle`. Both states go back to their defaults by assigning an empty value, so a new field
 * needs a default that means "not stated".
 */
#include "quillmark/platform/formats/rtf/rtf_formatting.h"

#include <algorithm>

#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark::rtf {
namespace {

constexpr float kDefaultFontSize = 12;

using Chars = TCharacterFormat;
using Para = TParagraphFormat;

void SelectFont(Chars& format, int font) {
  format.CodePageFont = font;
  // After `\loch\f1\dbch\f2` the text keeps font 1, while bytes are decoded by the code page of
  // font 2.
  if (!format.InDoubleByteRun) format.Font = font;
}

// Words of size, weight and slant format the letters of the run's direction, associated or not:
// complex-script letters after `\rtlch`, the others after `\ltrch`, as other programs read them.
void SetSize(Chars& f, int n) { (f.InRightToLeftRun ? f.ComplexHalfPoints : f.HalfPoints) = n; }
void SetBold(Chars& f, int n) { (f.InRightToLeftRun ? f.ComplexBold : f.Bold) = n != 0; }
void SetItalic(Chars& f, int n) { (f.InRightToLeftRun ? f.ComplexItalic : f.Italic) = n != 0; }

void SetUnderline(Chars& format, int on) { format.Underline = on != 0; }
void SetStrikeOut(Chars& format, int on) { format.StrikeOut = on != 0; }

template <TKXSubSuperScript kScript>
void SetScript(Chars& format, int on) {
  if (on != 0 || format.Script == kScript) format.Script = on != 0 ? kScript : kxssNormal;
}

template <TKXAlignment kAlignment>
void Align(Para& format, int /*number*/) {
  format.Info.Edit().Alignment = kAlignment;
}

void SetLeftIndent(Para& format, int twips) {
  format.Info.Edit().LeftIndent = SafeTwips(twips);
  // Set even by `\li0`, so that a stated indent of zero differs from none. `TLists::Complete` then
  // prefers the paragraph's indents to those of the list level.
  format.HasIndent = true;
}

template <TKXTabLeader kLeader>
void TabLeader(Para& format, int /*number*/) {
  format.NextTabLeader = kLeader;
}

// Ends the description of one tab stop. The words for alignment and leader come before `\tx`, so
// they wait in the format and are taken back to their defaults here; otherwise they would leak
// into the next stop.
void AddTabStop(Para& format, int twips) {
  const TKXTabStop stop = {SafeTwips(twips), std::exchange(format.NextTabAlign, kxtaLeft),
                           std::exchange(format.NextTabLeader, kxtlNone)};
  std::vector<TKXTabStop>& tabs = format.Info.Edit().Tabs;
  // The stops stay sorted by position with no two at the same place, which is what the binary
  // search relies on.
  const auto place = std::ranges::lower_bound(tabs, stop.Position, {}, &TKXTabStop::Position);
  // A repeated position replaces the earlier stop, even when the list is full. A new position
  // beyond `kMaxTabStops` is dropped.
  if (place != tabs.end() && place->Position == stop.Position) {
    *place = stop;
  } else if (std::ssize(tabs) < kMaxTabStops) {
    tabs.insert(place, stop);
  }
}

}  // namespace

bool TCharacterFormat::Apply(const TToken& word) {
  // `\highlight0` is stored as unset so that `ToStyle` falls back to the shading. `\cf0` stays 0,
  // which is a real entry of the color table, often the automatic one. Associated words such as
  // `\ab` share the setters of the plain ones, because the run's direction alone picks the field.
  static const TWordTable<Chars> kWords = {
      {"plain", [](Chars& f, int) { f = {}; }},
      {"f", SelectFont},
      {"loch", [](Chars& f, int) { f.InDoubleByteRun = false; }},
      {"hich", [](Chars& f, int) { f.InDoubleByteRun = false; }},
      {"dbch", [](Chars& f, int) { f.InDoubleByteRun = true; }},
      {"rtlch", [](Chars& f, int) { f.InRightToLeftRun = true; }},
      {"ltrch", [](Chars& f, int) { f.InRightToLeftRun = false; }},
      {"fs", SetSize},
      {"afs", SetSize},
      {"b", SetBold},
      {"ab", SetBold},
      {"i", SetItalic},
      {"ai", SetItalic},
      {"ul", SetUnderline},
      {"uld", SetUnderline},
      {"uldash", SetUnderline},
      {"uldashd", SetUnderline},
      {"uldashdd", SetUnderline},
      {"uldb", SetUnderline},
      {"ulth", SetUnderline},
      {"ulw", SetUnderline},
      {"ulwave", SetUnderline},
      {"ulnone", [](Chars& f, int) { f.Underline = false; }},
      {"strike", SetStrikeOut},
      {"striked", SetStrikeOut},
      {"sub", SetScript<kxssSubscript>},
      {"dn", SetScript<kxssSubscript>},
      {"super", SetScript<kxssSuperscript>},
      {"up", SetScript<kxssSuperscript>},
      {"nosupersub", [](Chars& f, int) { f.Script = kxssNormal; }},
      {"cf", [](Chars& f, int n) { f.Color = n; }},
      {"cb", [](Chars& f, int n) { f.Shading = n; }},
      {"chcbpat", [](Chars& f, int n) { f.Shading = n; }},
      {"highlight", [](Chars& f, int n) { f.Highlight = n != 0 ? n : kUnset; }},
      {"v", [](Chars& f, int n) { f.Hidden = n != 0; }},
      {"deleted", [](Chars& f, int n) { f.Deleted = n != 0; }},
  };
  return kWords.Apply(word, *this);
}

// Moves the chosen script's size, weight and slant into the ordinary fields and resets the complex
// ones. With sizes 24 and 32 in half-points, Latin text gets 24 and complex text 32. Since
// comparison covers all fields, formats that differ only in the other script's values come out
// equal.
TCharacterFormat TCharacterFormat::ForScript(bool complex) const {
  TCharacterFormat format = *this;
  if (complex) {
    format.HalfPoints = ComplexHalfPoints;
    format.Bold = ComplexBold;
    format.Italic = ComplexItalic;
  }
  format.InRightToLeftRun = false;
  format.ComplexHalfPoints = kUnset;
  format.ComplexBold = format.ComplexItalic = false;
  return format;
}

TFontInfo TCharacterFormat::ToStyle(const THeader& header) const {
  // Sizes are in half-points, so 21 gives 10.5 points. Unset, zero and negative sizes give the
  // default, and huge ones are capped at what the layout takes.
  TFontInfo font = {.Size = HalfPoints > 0
                                ? std::min(static_cast<float>(HalfPoints) / 2, kMaxLayoutFontSize)
                                : kDefaultFontSize,
                    .Bold = Bold,
                    .Italic = Italic,
                    .Underline = Underline,
                    .StrikeOut = StrikeOut,
                    .Script = Script,
                    .Color = header.Color(Color, kBlack),
                    .BackColor = header.Color(Highlight, header.Color(Shading, kNoColor))};
  // For a font that the header does not know, the default name of `TFontInfo` stays.
  if (const std::u16string_view name = header.FontName(Font); !name.empty()) font.FontName = name;
  return font;
}

bool TParagraphFormat::Apply(const TToken& word) {
  // `\sl` and `\slmult` are only stored, as either may come first and the number means nothing
  // without the flag. `\ilvl` is clamped because `TLists::NextMarker` uses the level as an index.
  // `\pard` also drops list membership, table nesting and any tab stop half described.
  static const TWordTable<Para> kWords = {
      {"pard", [](Para& f, int) { f = {}; }},
      {"ql", Align<kxaLeft>},
      {"qc", Align<kxaCenter>},
      {"qr", Align<kxaRight>},
      {"qj", Align<kxaJustify>},
      {"qd", Align<kxaJustify>},
      {"rtlpar", [](Para& f, int) { f.Info.Edit().Direction = kxpdRightToLeft; }},
      {"ltrpar", [](Para& f, int) { f.Info.Edit().Direction = kxpdLeftToRight; }},
      {"li", SetLeftIndent},
      {"fi", [](Para& f, int n) { f.Info.Edit().FirstIndent = SafeTwips(n); }},
      {"ri", [](Para& f, int n) { f.Info.Edit().RightIndent = SafeTwips(n); }},
      {"sb", [](Para& f, int n) { f.Info.Edit().SpaceBefore = std::max(SafeTwips(n), 0); }},
      {"sa", [](Para& f, int n) { f.Info.Edit().SpaceAfter = std::max(SafeTwips(n), 0); }},
      {"sl", [](Para& f, int n) { f.LineSpacing = SafeTwips(n); }},
      {"slmult", [](Para& f, int n) { f.LineSpacingIsMultiple = n != 0; }},
      {"tqc", [](Para& f, int) { f.NextTabAlign = kxtaCenter; }},
      {"tqr", [](Para& f, int) { f.NextTabAlign = kxtaRight; }},
      {"tqdec", [](Para& f, int) { f.NextTabAlign = kxtaRight; }},
      {"tx", AddTabStop},
      {"tldot", TabLeader<kxtlDot>},
      {"tlhyph", TabLeader<kxtlHyphen>},
      {"tlul", TabLeader<kxtlUnderline>},
      {"tlth", TabLeader<kxtlThickLine>},
      {"tlmdot", TabLeader<kxtlMiddleDot>},
      {"tleq", TabLeader<kxtlEqualSign>},
      {"pagebb", [](Para& f, int n) { f.PageBreakBefore = n != 0; }},
      {"intbl", [](Para& f, int n) { f.InTable = n != 0; }},
      {"itap", [](Para& f, int n) { f.Nesting = n; }},
      {"ls", [](Para& f, int n) { f.ListOverride = n; }},
      {"ilvl", [](Para& f, int n) { f.ListLevel = std::clamp(n, 0, kMaxListLevels - 1); }},
  };
  return kWords.Apply(word, *this);
}

TParaInfo TParagraphFormat::ToStyle() const {
  TParaInfo para = *Info;
  // Without `\rtlpar` a paragraph runs from left to right, whatever letter it starts with.
  if (para.Direction == kxpdFromText) para.Direction = kxpdLeftToRight;
  // The direction must be settled before this, since the conversion depends on it.
  para.Alignment = AlignmentOnPage(para.Alignment, para.Direction == kxpdRightToLeft);
  if (LineSpacingIsMultiple && LineSpacing > 0) {
    // The result is a percentage: 1.5 times `kSingleLineSpacing` gives 150. The lower bound keeps
    // a tiny value from rounding to 0. A multiple of zero or less leaves the spacing of `Info` as
    // it is.
    para.LineSpacing = std::max(RoundToInt(LineSpacing * 100.0 / kSingleLineSpacing), 1);
  } else if (!LineSpacingIsMultiple && LineSpacing != 0) {
    // A length: at least that much where positive, and exactly that where negative.
    para.LineRule = LineSpacing > 0 ? kxlrAtLeast : kxlrExactly;
    // `SafeTwips` has already bounded the number, so `abs` cannot overflow.
    para.LineHeight = std::abs(LineSpacing);
  }
  return para;
}

}  // namespace quillmark::rtf
