#include "quillmark/platform/layout/text/font_face.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <unordered_map>
#include <utility>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/graphics/quiet_qt.h"
#include "quillmark/platform/layout/text/cluster_texts.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

/// Latin, Greek, Cyrillic, common punctuation and currency signs, without what combines or hides.
constexpr bool NeedsNoShaping(char16_t c) {
  constexpr char16_t kSoftHyphen = 0xAD;
  return (c < 0x300 && c != kSoftHyphen) || (c >= 0x370 && c <= 0x482) ||
         (c >= 0x2010 && c <= 0x2029) || (c >= 0x202F && c <= 0x205E) ||
         (c >= 0x20A0 && c <= 0x20BF);
}

QString ToQString(std::u16string_view text) { return QStringView(text).toString(); }

/// Where fontconfig knows no face of the same widths, though one is installed.
QString FamilyOf(std::u16string_view name) {
  constexpr std::pair<std::u16string_view, std::u16string_view> kSameWidths[] = {
      {u"Calibri Light", u"Carlito"}};
  QString family = ToQString(name);
  for (const auto& [wanted, installed] : kSameWidths) {
    if (family.compare(ToQString(wanted), Qt::CaseInsensitive) == 0) return ToQString(installed);
  }
  return family;
}

QFont MakeFont(const TFontInfo& style) {
  EnsureGuiApplication();
  QFont font(FamilyOf(style.FontName));
  font.setPixelSize(kUnitsPerEm);
  font.setBold(style.Bold);
  font.setItalic(style.Italic);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

/// Marks and joiners go with the character before them.
bool JoinsPrevious(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing || category == QChar::Other_Format ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

std::size_t CountMissing(const TShapedText& shaped) {
  return std::count_if(shaped.Glyphs.begin(), shaped.Glyphs.end(),
                       [](const TShapedGlyph& glyph) { return glyph.Index == 0; });
}

float AscentWithGap(const QRawFont& font) {
  return static_cast<float>(font.ascent() + std::max(font.leading(), 0.0));
}

bool HasOutlines(const QRawFont& font) {
  return !font.fontTable("glyf").isEmpty() || !font.fontTable("CFF ").isEmpty() ||
         !font.fontTable("CFF2").isEmpty();
}

int ReadUnsigned16(const QByteArray& table, qsizetype at) {
  return (static_cast<std::uint8_t>(table[at]) << 8) | static_cast<std::uint8_t>(table[at + 1]);
}

int ReadSigned16(const QByteArray& table, qsizetype at) {
  return static_cast<std::int16_t>(ReadUnsigned16(table, at));
}

/// What word processors take for a single line, with any gap above the text: the ascent, descent
/// and line gap that the font asks to be used, or else those that it gives for Windows, with the
/// part of its line gap that its other ascent and descent leave over.
TLineExtent SingleLineOf(const QRawFont& font) {
  constexpr qsizetype kWinDescentEnd = 78;  // In the OS/2 table.
  constexpr qsizetype kLineGapEnd = 10;     // In the hhea table.
  constexpr int kUseTypoMetrics = 1 << 7;   // Of the OS/2 table's selection flags.
  const QByteArray os2 = font.fontTable("OS/2");
  const QByteArray hhea = font.fontTable("hhea");
  if (os2.size() < kWinDescentEnd || hhea.size() < kLineGapEnd || font.unitsPerEm() <= 0) {
    return {static_cast<float>(font.ascent()), static_cast<float>(font.descent())};
  }
  int ascent = ReadUnsigned16(os2, 74);
  int descent = ReadUnsigned16(os2, 76);
  const int other_height = ReadSigned16(hhea, 4) - ReadSigned16(hhea, 6);
  int gap = std::max(ReadSigned16(hhea, 8) - (ascent + descent - other_height), 0);
  const int typo_ascent = ReadSigned16(os2, 68);
  const int typo_descent = -ReadSigned16(os2, 70);
  if ((ReadUnsigned16(os2, 62) & kUseTypoMetrics) != 0 && typo_ascent + typo_descent > 0) {
    ascent = typo_ascent;
    descent = typo_descent;
    gap = std::max(ReadSigned16(os2, 72), 0);
  }
  const double scale = font.pixelSize() / font.unitsPerEm();
  return {static_cast<float>((ascent + gap) * scale), static_cast<float>(descent * scale)};
}

/// Once in a process, since a report tends to have the same character many times over, and not at
/// all for a host that shows the document's omissions itself.
void WarnOfMissingCharacter(char32_t c) {
  static std::atomic<bool> warned = false;
  if (!KXWarnsOfMissingCharacters() || warned.exchange(true)) return;
  qWarning(
      "No installed font has the character U+%04X: it is drawn as an empty box, as is any "
      "other such character",
      static_cast<unsigned>(c));
}

}  // namespace

struct TFontFace::Shaper {
  using Words = std::unordered_map<TKXUnicodeString, TShapedText, TStringHash, std::equal_to<>>;

  /// Text that is shaped in one font, and what was typed for it.
  struct Part {
    std::u16string_view Typed;
    TKXUnicodeString Text;  ///< A symbol's character, or what was typed.
    bool IsOwn;             ///< In the face's own font, which has its characters.
  };

  explicit Shaper(const TFontInfo& style)
      : font(MakeFont(style)),
        raw_fonts{QRawFont::fromFont(font)},
        bold(style.Bold),
        italic(style.Italic),
        symbol_font(style.FontName) {
    // A font that has the symbols itself draws them from their codes.
    const QString family = raw_fonts.front().familyName();
    if (!HasSymbolCharacters(style.FontName) ||
        family.compare(ToQString(style.FontName), Qt::CaseInsensitive) == 0) {
      symbol_font.clear();
    }
  }

  /// Null for what Qt draws with when no installed font supports a script: it has no tables, and
  /// draws filled bars. So is a font of colored pictures alone, such as one of emoji, which a PDF
  /// file cannot show.
  const QRawFont* Keep(const QRawFont& raw_font) {
    const auto found = std::find(raw_fonts.begin(), raw_fonts.end(), raw_font);
    if (found != raw_fonts.end()) return &*found;
    if (std::find(stand_ins.begin(), stand_ins.end(), raw_font) != stand_ins.end()) return nullptr;
    if (raw_font.fontTable("cmap").isEmpty() || !HasOutlines(raw_font)) {
      stand_ins.push_back(raw_font);
      return nullptr;
    }
    single_lines.push_back(SingleLineOf(raw_font));
    return &raw_fonts.emplace_back(raw_font);
  }

  TShapedText Shape(std::u16string_view word, bool right_to_left) {
    const bool has_symbols = std::any_of(word.begin(), word.end(), [&](char16_t c) {
      return c >= kFirstPrivateSymbol && SymbolCharacter(symbol_font, c).has_value();
    });
    TShapedText shaped =
        has_symbols ? ShapeInParts(word, right_to_left) : ShapeAsOne(font, word, right_to_left);
    std::size_t missing = CountMissing(shaped);
    if (missing > 0 && !has_symbols) {
      // Qt takes no other font for the characters that a font of symbols lacks.
      TShapedText parts = ShapeInParts(word, right_to_left);
      if (const std::size_t left = CountMissing(parts); left < missing) {
        shaped = std::move(parts);
        missing = left;
      }
    }
    if (missing > 0) {
      if (shaped.Texts.size() != shaped.Glyphs.size()) AddTexts(word, right_to_left, shaped);
      const auto first = std::find_if(shaped.Glyphs.begin(), shaped.Glyphs.end(),
                                      [](const TShapedGlyph& glyph) { return glyph.Index == 0; });
      const auto glyph = static_cast<std::size_t>(first - shaped.Glyphs.begin());
      std::u16string_view text = shaped.Texts[glyph];
      for (const TGlyphSpan& span : shaped.Spans) {
        if (text.empty() && glyph >= span.First && glyph < span.First + span.Count)
          text = span.Text;
      }
      WarnOfMissingCharacter(TakeCodePoint(text).value_or(0));
    }
    return shaped;
  }

  TShapedText ShapeAsOne(const QFont& with, std::u16string_view word, bool right_to_left) {
    TShapedText shaped;
    // Qt warns of each font that it tries for a script and finds wanting.
    const TQuietQt quiet;
    QTextLayout layout(ToQString(word), with);
    const QTextLine line = LayOutWord(layout, right_to_left);
    shaped.Width = static_cast<float>(line.naturalTextWidth());
    for (const QGlyphRun& run : line.glyphRuns()) AddRun(shaped, run, line.ascent());
    return shaped;
  }

  /// Shapes what the face's font lacks in another that takes in the installed fonts, and each
  /// symbol as its character. The result has its `Texts`, and its `Spans` give back each
  /// symbol's code.
  TShapedText ShapeInParts(std::u16string_view word, bool right_to_left) {
    std::vector<Part> parts = Split(word);
    if (right_to_left) std::reverse(parts.begin(), parts.end());
    TShapedText shaped;
    for (const Part& part : parts) {
      const QFont& with = part.IsOwn ? font : Fallback();
      TShapedText piece = ShapeAsOne(with, part.Text, right_to_left);
      AddClusterTexts(
          with, [this](const QRawFont& raw_font) { return Keep(raw_font); }, part.Text,
          right_to_left, piece);
      if (part.Text != part.Typed && !piece.Glyphs.empty()) {
        // The glyph is the symbol's character wherever it stands, and gives back the code here.
        piece.Spans = {{.First = 0,
                        .Count = piece.Glyphs.size(),
                        .Text = TKXUnicodeString(part.Typed),
                        .IsWhole = true}};
      }
      for (TShapedGlyph& glyph : piece.Glyphs) glyph.Offset.X += shaped.Width;
      for (TGlyphSpan& span : piece.Spans) span.First += shaped.Glyphs.size();
      shaped.Glyphs.insert(shaped.Glyphs.end(), piece.Glyphs.begin(), piece.Glyphs.end());
      shaped.Texts.insert(shaped.Texts.end(), piece.Texts.begin(), piece.Texts.end());
      shaped.Spans.insert(shaped.Spans.end(), piece.Spans.begin(), piece.Spans.end());
      shaped.Width += piece.Width;
      shaped.Ascent = std::max(shaped.Ascent, piece.Ascent);
      shaped.Descent = std::max(shaped.Descent, piece.Descent);
    }
    return shaped;
  }

  /// In reading order.
  std::vector<Part> Split(std::u16string_view word) const {
    std::vector<Part> parts;
    bool last_is_symbol = false;
    for (std::u16string_view rest = word; !rest.empty();) {
      const std::u16string_view typed = rest;
      const char32_t c = TakeCodePoint(rest).value_or(0);
      const std::u16string_view one = typed.substr(0, typed.size() - rest.size());
      const std::optional<char32_t> symbol =
          c >= kFirstPrivateSymbol ? SymbolCharacter(symbol_font, c) : std::nullopt;
      const bool is_own = !symbol && raw_fonts.front().supportsCharacter(c);
      const bool joins = !parts.empty() && !symbol && !last_is_symbol &&
                         (parts.back().IsOwn == is_own || JoinsPrevious(c));
      last_is_symbol = symbol.has_value();
      if (joins) {
        Part& part = parts.back();
        part.Typed = {part.Typed.data(), part.Typed.size() + one.size()};
        part.Text = part.Typed;
        continue;
      }
      Part& part = parts.emplace_back(Part{one, TKXUnicodeString(one), is_own});
      if (symbol) {
        part.Text.clear();
        AppendCodePoint(part.Text, *symbol);
      }
    }
    return parts;
  }

  /// The face's style in the family that stands in for any, which takes in the installed fonts.
  const QFont& Fallback() {
    if (!fallback) fallback = MakeFont({.FontName = u"sans-serif", .Bold = bold, .Italic = italic});
    return *fallback;
  }

  void AddRun(TShapedText& shaped, const QGlyphRun& run, double baseline) {
    const QRawFont* raw_font = Keep(run.rawFont());
    // Its characters become the face's empty box.
    const bool is_stand_in = raw_font == nullptr;
    if (is_stand_in) raw_font = &raw_fonts.front();
    shaped.Ascent = std::max(shaped.Ascent, AscentWithGap(*raw_font));
    shaped.Descent = std::max(shaped.Descent, static_cast<float>(raw_font->descent()));
    if (raw_font != &raw_fonts.front()) {
      const auto kept = std::find_if(raw_fonts.begin(), raw_fonts.end(),
                                     [&](const QRawFont& other) { return &other == raw_font; });
      const TLineExtent single = single_lines[kept - raw_fonts.begin() - 1];
      TLineExtent& others = shaped.OthersSingleLine;
      others = {std::max(others.Ascent, single.Ascent), std::max(others.Descent, single.Descent)};
    }
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const TPointF offset = {static_cast<float>(positions[i].x()),
                              static_cast<float>(positions[i].y() - baseline)};
      shaped.Glyphs.push_back({raw_font, is_stand_in ? 0 : indexes[i], offset});
    }
  }

  void AddTexts(std::u16string_view word, bool right_to_left, TShapedText& shaped) {
    AddClusterTexts(
        font, [this](const QRawFont& raw_font) { return Keep(raw_font); }, word, right_to_left,
        shaped);
  }

  QFont font;
  std::optional<QFont> fallback;
  std::deque<QRawFont> raw_fonts;         // The face's own comes first.
  std::vector<TLineExtent> single_lines;  // Of the other raw fonts, in their order.
  std::vector<QRawFont> stand_ins;
  std::array<Words, 2> words;  // Left to right, and right to left.
  bool bold;
  bool italic;
  TKXUnicodeString symbol_font;  ///< Empty when the face draws its symbols itself.
};

TFontFace::TFontFace(const TFontInfo& style) : shaper_(std::make_unique<Shaper>(style)) {
  constexpr float kLeastStroke = kUnitsPerEm / 20.0F;
  const QRawFont& font = RawFont();
  metrics_ = {
      .Ascent = AscentWithGap(font),
      .Descent = static_cast<float>(font.descent()),
      .SingleLine = SingleLineOf(font),
      .UnderlineOffset = static_cast<float>(font.descent() / 2),
      .StrikeOutOffset = static_cast<float>(-font.xHeight() / 2),
      .StrokeWidth = std::max(static_cast<float>(font.lineThickness()), kLeastStroke),
  };
}

TFontFace::~TFontFace() = default;

const QRawFont& TFontFace::RawFont() const { return shaper_->raw_fonts.front(); }

TPlainGlyph TFontFace::LookUp(char16_t c) {
  if (!NeedsNoShaping(c)) return {};
  const bool is_space = ShowsAsSpace(c);
  const QList<quint32> indexes = RawFont().glyphIndexesForString(QChar(is_space ? u' ' : c));
  TPlainGlyph glyph;
  if (indexes.size() == 1 && (indexes[0] != 0 || is_space)) {
    const QPointF advance =
        RawFont().advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics).value(0);
    glyph = {indexes[0], static_cast<float>(advance.x())};
  }
  if (c >= plain_.size()) plain_.resize(c + 1);
  plain_[c] = glyph;
  return glyph;
}

std::optional<float> TFontFace::PlainWidth(std::u16string_view text) {
  double width = 0;
  for (const char16_t c : text) {
    const float advance = PlainGlyph(c).Advance;
    if (advance < 0) return std::nullopt;
    width += advance;
  }
  return static_cast<float>(width);
}

const TShapedText& TFontFace::Shape(std::u16string_view word, bool right_to_left) {
  return Find(word, right_to_left);
}

const TShapedText& TFontFace::ShapeWithTexts(std::u16string_view word, bool right_to_left) {
  TShapedText& shaped = Find(word, right_to_left);
  if (shaped.Texts.size() != shaped.Glyphs.size()) shaper_->AddTexts(word, right_to_left, shaped);
  return shaped;
}

TShapedText& TFontFace::Find(std::u16string_view word, bool right_to_left) {
  Shaper::Words& words = shaper_->words[right_to_left ? 1 : 0];
  if (const auto found = words.find(word); found != words.end()) return found->second;
  if (words.size() >= kMaxShapedWords) words.clear();
  return words.emplace(word, shaper_->Shape(word, right_to_left)).first->second;
}

}  // namespace quillmark
