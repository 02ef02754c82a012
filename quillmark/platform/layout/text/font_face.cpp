#include "quillmark/platform/layout/text/font_face.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/runtime/limits.h"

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

float AscentWithGap(const QRawFont& font) {
  return static_cast<float>(font.ascent() + std::max(font.leading(), 0.0));
}

}  // namespace

struct TFontFace::Shaper {
  using Words = std::unordered_map<TKXUnicodeString, TShapedText, TStringHash, std::equal_to<>>;

  explicit Shaper(const TFontInfo& style)
      : font(MakeFont(style)), raw_fonts{QRawFont::fromFont(font)} {}

  const QRawFont* Keep(const QRawFont& raw_font) {
    const auto found = std::find(raw_fonts.begin(), raw_fonts.end(), raw_font);
    return found != raw_fonts.end() ? &*found : &raw_fonts.emplace_back(raw_font);
  }

  TShapedText Shape(std::u16string_view word, bool right_to_left) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout layout(ToQString(word), font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    TShapedText shaped{.Width = static_cast<float>(line.naturalTextWidth())};
    for (const QGlyphRun& run : line.glyphRuns()) AddRun(shaped, run, line.ascent());
    return shaped;
  }

  void AddRun(TShapedText& shaped, const QGlyphRun& run, double baseline) {
    const QRawFont* raw_font = Keep(run.rawFont());
    shaped.Ascent = std::max(shaped.Ascent, AscentWithGap(*raw_font));
    shaped.Descent = std::max(shaped.Descent, static_cast<float>(raw_font->descent()));
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const TPointF offset = {static_cast<float>(positions[i].x()),
                              static_cast<float>(positions[i].y() - baseline)};
      shaped.Glyphs.push_back({raw_font, indexes[i], offset});
    }
  }

  QFont font;
  std::deque<QRawFont> raw_fonts;  // The face's own comes first.
  std::array<Words, 2> words;      // Left to right, and right to left.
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
  Shaper::Words& words = shaper_->words[right_to_left ? 1 : 0];
  if (const auto found = words.find(word); found != words.end()) return found->second;
  if (words.size() >= kMaxShapedWords) words.clear();
  return words.emplace(word, shaper_->Shape(word, right_to_left)).first->second;
}

}  // namespace quillmark
