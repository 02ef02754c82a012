/*
 * Gathers what holds for a whole RTF document, and answers lookups by font and color number for
 * the readers of text, lists and borders. Words change the state in file order, and some are used
 * right away: font names are decoded with the code page known so far, and borders take their color
 * from the table as it stands. A missing font or color is no error but falls back to the
 * document's code page, an empty name or the caller's automatic color.
 */
#include "quillmark/platform/formats/rtf/rtf_header.h"

#include <algorithm>

#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark::rtf {
namespace {

constexpr int kLatin1CodePage = 28591;
constexpr int kHairline = 10;

/// What RTF takes for the lengths that a file leaves out.
constexpr TKXPageSetup kLetterPage = {215.9, 279.4, 31.75, 25.4, 31.75, 25.4};

// Gives 0 for an unknown character set, which leaves the choice to the font's name and then to the
// document. Symbol fonts get Latin-1 because it maps each byte to the character of the same
// number, so 0xB7 stays U+00B7 and the symbol's code survives decoding.
int CodePageOfCharset(int charset) {
  static const std::unordered_map<int, int> kCodePages = {
      {0, 1252},   {kSymbolCharset, kLatin1CodePage},
      {77, 10000}, {128, 932},
      {129, 949},  {134, 936},
      {136, 950},  {161, 1253},
      {162, 1254}, {163, 1258},
      {177, 1255}, {178, 1256},
      {186, 1257}, {204, 1251},
      {222, 874},  {238, 1250},
      {254, 437},  {255, 850}};
  const auto found = kCodePages.find(charset);
  return found == kCodePages.end() ? 0 : found->second;
}

struct TScriptFont {
  std::u16string_view Suffix;
  int CodePage = 0;  ///< What a font of this script has when it names no character set.
};

/// Word processors list a font once for each script, as "Arial Cyr" and so on.
constexpr TScriptFont kScriptFonts[] = {{u" CE", 1250},  {u" Cyr", 1251},    {u" Greek", 1253},
                                        {u" Tur", 1254}, {u" Baltic", 1257}, {u" (Hebrew)"},
                                        {u" (Arabic)"},  {u" (Vietnamese)"}};

std::u16string_view EntryName(std::u16string_view entry) {
  // Without a semicolon `find` returns the largest possible number, so the length limit applies
  // instead.
  return Trim(entry.substr(0, std::min(entry.find(u';'), kMaxImportedNameLength)));
}

const TScriptFont* ScriptOf(std::u16string_view name) {
  const auto* const found =
      std::ranges::find_if(kScriptFonts, [name](auto& f) { return name.ends_with(f.Suffix); });
  return found == std::end(kScriptFonts) ? nullptr : found;
}

// Takes "Arial Cyr;" to "Arial", so that the listings of one family for different scripts end up
// with the same name.
TKXUnicodeString FamilyName(std::u16string_view entry) {
  entry = EntryName(entry);
  if (const TScriptFont* script = ScriptOf(entry)) entry.remove_suffix(script->Suffix.size());
  return TKXUnicodeString(entry);
}

// The counterpart of `FamilyName`: "Arial Cyr;" gives 1251. It needs the name with its suffix
// still on, and gives 0 where the suffix is missing or has no code page in the list.
int CodePageOfName(std::u16string_view entry) {
  const TScriptFont* script = ScriptOf(EntryName(entry));
  return script ? script->CodePage : 0;
}

bool DescribesBorder(std::string_view word) {
  // These begin a border of the paragraph.
  constexpr std::string_view kPlaces[] = {"brdrt", "brdrb", "brdrl", "brdrr", "brdrbtw", "brdrbar"};
  // The place words must not match, or `ReadBorder` would swallow the start of the next border. In
  // `\brdrt\brdrs\brdrw15\brdrb` it has to stop before `\brdrb`. Whole words are compared, so
  // `brdrtbl` still counts as a description.
  return word == "brsp" || (word.starts_with("brdr") && std::ranges::count(kPlaces, word) == 0);
}

}  // namespace

int SafeTwips(int twips) {
  constexpr int kLongest = kMaxLayoutLength * kTwipsPerInch;
  return std::clamp(twips, -kLongest, kLongest);
}

bool THeader::Apply(const TToken& word, TTokenizer& tokens) {
  static const TWordTable<THeader> kWords = {
      {"ansicpg", [](THeader& h, int n) { h.code_page_ = n; }},
      {"mac", [](THeader& h, int) { h.code_page_ = 10000; }},
      {"pc", [](THeader& h, int) { h.code_page_ = 437; }},
      {"pca", [](THeader& h, int) { h.code_page_ = 850; }},
      {"deff", [](THeader& h, int n) { h.default_font_ = n; }},
  };
  if (word.Is("fonttbl")) {
    ReadFontTable(tokens);
  } else if (word.Is("colortbl")) {
    ReadColorTable(tokens);
  } else {
    return kWords.Apply(word, *this) || ApplyPageWord(word);
  }
  return true;
}

bool THeader::ApplyPageWord(const TToken& word) {
  using Page = TKXPageSetup;
  static const std::unordered_map<std::string_view, double Page::*> kLengths = {
      {"paperw", &Page::Width},         {"pgwsxn", &Page::Width},
      {"paperh", &Page::Height},        {"pghsxn", &Page::Height},
      {"margl", &Page::LeftMargin},     {"marglsxn", &Page::LeftMargin},
      {"margr", &Page::RightMargin},    {"margrsxn", &Page::RightMargin},
      {"margt", &Page::TopMargin},      {"margtsxn", &Page::TopMargin},
      {"margb", &Page::BottomMargin},   {"margbsxn", &Page::BottomMargin},
      {"headery", &Page::HeaderMargin}, {"footery", &Page::FooterMargin}};
  const auto found = kLengths.find(word.Text);
  // After the first section the page words are reported as unknown, and the setup stays as it was.
  if (found == kLengths.end() || page_is_final_) return false;
  // The first length that a file states brings in the Letter values for all the others.
  // `\paperw12240`, for instance, is 8.5 inches, or 215.9 mm.
  if (!page_) page_ = kLetterPage;
  *page_.*found->second = TwipsToMillimeters(std::abs(word.Number));
  return true;
}

std::optional<TKXPageSetup> THeader::Page() const {
  return page_ ? std::optional(page_->Printable()) : std::nullopt;
}

void THeader::ReadFontTable(TTokenizer& tokens) {
  // Entries are collected here and finished after the table, because a name may come in several
  // pieces and its script suffix shows only at the end.
  std::unordered_map<int, Font> fonts;
  int number = 0;
  const auto visit = [&](const TToken& token) {
    if (token.IsOptional) {
      // Optional groups may hold text of their own, which would otherwise be added to the font's
      // name.
      tokens.SkipGroup();
    } else if (token.Is("f")) {
      number = token.Number;
      fonts[number] = {};
    } else if (token.Is("fcharset")) {
      fonts[number].code_page = CodePageOfCharset(token.Number);
      fonts[number].is_symbol_charset = token.Number == kSymbolCharset;
    } else if (token.Is("cpg")) {
      fonts[number].code_page = token.Number;
    } else if (token.IsText()) {
      Font& font = fonts[number];
      // Uses the character set read so far, so one that follows the name does not affect how the
      // name is decoded.
      font.name += Decode(token, font.code_page != 0 ? font.code_page : code_page_);
    }
  };
  tokens.ReadTable(visit);
  for (const auto& [key, font] : fonts) {
    // A stated character set or code page wins over the suffix of the name.
    const int code_page = font.code_page != 0 ? font.code_page : CodePageOfName(font.name);
    fonts_[key] = {FamilyName(font.name), code_page, font.is_symbol_charset};
  }
}

void THeader::ReadColorTable(TTokenizer& tokens) {
  static const TWordTable<TAlphaColor> kWords = {
      {"red", [](TAlphaColor& c, int n) { c = MakeColor(n, GreenOf(c), BlueOf(c)); }},
      {"green", [](TAlphaColor& c, int n) { c = MakeColor(RedOf(c), n, BlueOf(c)); }},
      {"blue", [](TAlphaColor& c, int n) { c = MakeColor(RedOf(c), GreenOf(c), n); }},
  };
  colors_.clear();
  TAlphaColor color = kNoColor;
  tokens.ReadTable([&](const TToken& token) {
    if (kWords.Apply(token, color) || token.Kind != TTokenKind::kBytes) return;
    for (const char c : token.Text) {
      // The semicolon ends a color, and one with no words before it is stored as `kNoColor`. In
      // `;\red255\green0\blue0;` entry 0 is therefore the automatic color and entry 1 is red. A
      // last color without a semicolon is not stored.
      if (c == ';') colors_.push_back(std::exchange(color, kNoColor));
    }
  });
}

const THeader::Font* THeader::FindFont(int font) const {
  // The default font is resolved at each lookup, so `\deff` may come before or after the font
  // table.
  const auto found = fonts_.find(font == kDefaultFont ? default_font_ : font);
  return found == fonts_.end() ? nullptr : &found->second;
}

int THeader::CodePage(int font) const {
  const Font* found = FindFont(font);
  // In a UTF-8 document the code pages of the fonts are ignored.
  return found && found->code_page != 0 && code_page_ != kUtf8CodePage ? found->code_page
                                                                       : code_page_;
}

bool THeader::HoldsSymbols(int font) const {
  const Font* found = FindFont(font);
  // Some files declare fonts of letters so; what shows symbols is a font of symbols.
  return found && found->is_symbol_charset && TFontInfo{.FontName = found->name}.IsSymbolFont();
}

// Added fonts get -2, -3 and so on, which keeps them apart from `kDefaultFont`. If several entries
// share the name, the unordered map decides which number is returned.
int THeader::FontNamed(std::u16string_view name) {
  for (const auto& [number, font] : fonts_) {
    if (SameText(font.name, name)) return number;
  }
  fonts_[next_added_font_] = {TKXUnicodeString(name)};
  return next_added_font_--;
}

// The view points into the font table. Adding other fonts leaves it valid, but reading a font
// table that redefines this number does not.
std::u16string_view THeader::FontName(int font) const {
  const Font* found = FindFont(font);
  return found ? found->name : std::u16string_view();
}

// Entries left empty in the table give `automatic` just as numbers outside it do.
TAlphaColor THeader::Color(int number, TAlphaColor automatic) const {
  const bool is_listed = number >= 0 && number < std::ssize(colors_);
  return is_listed && colors_[number] != kNoColor ? colors_[number] : automatic;
}

TKXBorder THeader::ReadBorder(TTokenizer& tokens) const {
  TKXBorder border = {kHairline, kBlack};
  bool is_drawn = false;
  // Peeks before it takes a word, so that the first word that is not about the border is left for
  // the caller.
  while (DescribesBorder(tokens.PeekWord())) {
    const TToken word = tokens.Next();
    if (word.Is("brdrw")) {
      border.Width = std::max(SafeTwips(word.Number), 1);
    } else if (word.Is("brdrcf")) {
      border.Color = Color(word.Number, kBlack);
    } else if (!word.Is("brsp")) {
      // The last style word decides whether there is a border. Width and color alone draw nothing,
      // and a stated width of 0 still becomes 1 twip.
      is_drawn = !word.Is("brdrnone") && !word.Is("brdrnil") && !word.Is("brdrtbl");
    }
  }
  return is_drawn ? border : kNoBorder;
}

}  // namespace quillmark::rtf
