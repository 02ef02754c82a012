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

QFont MakeFont(const TFontInfo& style) {
  EnsureGuiApplication();
  QFont font(ToQString(style.FontName));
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

/// Once in a process, since a report tends to have the same character many times over.
void WarnOfMissingCharacter(char32_t c) {
  static std::atomic<bool> warned = false;
  if (warned.exchange(true)) return;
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
  /// draws filled bars.
  const QRawFont* Keep(const QRawFont& raw_font) {
    const auto found = std::find(raw_fonts.begin(), raw_fonts.end(), raw_font);
    if (found != raw_fonts.end()) return &*found;
    if (std::find(stand_ins.begin(), stand_ins.end(), raw_font) != stand_ins.end()) return nullptr;
    if (raw_font.fontTable("cmap").isEmpty()) {
      stand_ins.push_back(raw_font);
      return nullptr;
    }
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
      std::u16string_view text = shaped.Texts[first - shaped.Glyphs.begin()];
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
        piece.Spans = {{0, piece.Glyphs.size(), TKXUnicodeString(part.Typed)}};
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
  std::deque<QRawFont> raw_fonts;  // The face's own comes first.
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
