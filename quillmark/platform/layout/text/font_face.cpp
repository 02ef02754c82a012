#include "quillmark/platform/layout/text/font_face.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/graphics/quiet_qt.h"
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

QTextLine LayOutLine(QTextLayout& layout, bool right_to_left) {
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  option.setWrapMode(QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return line;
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

char32_t FirstCodePoint(std::u16string_view text) {
  if (StartsWithSurrogatePair(text)) {
    return 0x10000 + ((char32_t{text[0]} - 0xD800) << 10) + (text[1] - 0xDC00);
  }
  return text.empty() ? 0 : text[0];
}

std::vector<std::u16string_view> CodePoints(std::u16string_view text) {
  std::vector<std::u16string_view> code_points;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t length = StartsWithSurrogatePair(text.substr(i)) ? 2 : 1;
    code_points.push_back(text.substr(i, length));
    i += length - 1;
  }
  return code_points;
}

/// The characters of a glyph that runs from right to left go in reverse order, since readers
/// spread a glyph's characters over it from left to right.
TKXUnicodeString InReadingOrder(std::vector<std::u16string_view> code_points, bool right_to_left) {
  if (right_to_left) std::reverse(code_points.begin(), code_points.end());
  TKXUnicodeString text;
  for (const std::u16string_view c : code_points) text += c;
  return text;
}

}  // namespace

struct TFontFace::Shaper {
  using Words = std::unordered_map<TKXUnicodeString, TShapedText, TStringHash, std::equal_to<>>;
  // A glyph of a line, as each of its glyph runs gives it.
  using GlyphKey = std::tuple<const QRawFont*, quint32, qreal, qreal>;

  explicit Shaper(const TFontInfo& style)
      : font(MakeFont(style)), raw_fonts{QRawFont::fromFont(font)} {}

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
    TShapedText shaped;
    {
      // Qt warns of each font that it tries for a script and finds wanting.
      const TQuietQt quiet;
      QTextLayout layout(ToQString(word), font);
      const QTextLine line = LayOutLine(layout, right_to_left);
      shaped.Width = static_cast<float>(line.naturalTextWidth());
      for (const QGlyphRun& run : line.glyphRuns()) AddRun(shaped, run, line.ascent());
    }
    const auto missing = std::find_if(shaped.Glyphs.begin(), shaped.Glyphs.end(),
                                      [](const TShapedGlyph& glyph) { return glyph.Index == 0; });
    if (missing != shaped.Glyphs.end()) {
      AddTexts(word, right_to_left, shaped);
      WarnOfMissingCharacter(FirstCodePoint(shaped.Texts[missing - shaped.Glyphs.begin()]));
    }
    return shaped;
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

  /// Qt tells which glyphs each character has a part in, and those that share one are a cluster.
  void AddTexts(std::u16string_view word, bool right_to_left, TShapedText& shaped) {
    const TQuietQt quiet;
    QTextLayout layout(ToQString(word), font);
    const QTextLine line = LayOutLine(layout, right_to_left);
    std::map<GlyphKey, std::size_t> numbers;
    ForEachGlyph(line.glyphRuns(),
                 [&](const GlyphKey& key) { numbers.emplace(key, numbers.size()); });
    shaped.Texts.assign(shaped.Glyphs.size(), {});
    shaped.Spans.clear();
    if (numbers.size() != shaped.Glyphs.size()) {
      // Two glyphs cannot be told apart, so the first stands for the word.
      if (!shaped.Texts.empty()) shaped.Texts[0] = word;
      return;
    }

    std::vector<int> cluster_of(numbers.size(), -1);
    std::vector<std::size_t> cluster_starts;  // In the word.
    for (std::size_t i = 0; i < word.size(); ++i) {
      std::vector<std::size_t> glyphs;
      ForEachGlyph(line.glyphRuns(static_cast<int>(i), 1),
                   [&](const GlyphKey& key) { glyphs.push_back(numbers.at(key)); });
      // A character joins the earliest cluster that has one of its glyphs, with all after it.
      const int count = static_cast<int>(cluster_starts.size());
      int joined = count;
      for (const std::size_t glyph : glyphs) {
        if (cluster_of[glyph] >= 0) joined = std::min(joined, cluster_of[glyph]);
      }
      if (count > 0 && (glyphs.empty() || IsLowSurrogate(word[i])))
        joined = std::min(joined, count - 1);
      if (joined == count) cluster_starts.push_back(i);
      cluster_starts.resize(joined + 1);
      for (int& cluster : cluster_of) cluster = std::min(cluster, joined);
      for (const std::size_t glyph : glyphs) cluster_of[glyph] = joined;
    }
    cluster_starts.push_back(word.size());
    std::vector<TGlyphSpan> clusters;
    for (std::size_t cluster = 0; cluster + 1 < cluster_starts.size(); ++cluster) {
      std::vector<std::size_t> glyphs;
      for (std::size_t glyph = 0; glyph < cluster_of.size(); ++glyph) {
        if (cluster_of[glyph] == static_cast<int>(cluster)) glyphs.push_back(glyph);
      }
      if (glyphs.empty()) continue;
      const std::size_t start = cluster_starts[cluster];
      const std::u16string_view text = word.substr(start, cluster_starts[cluster + 1] - start);
      ShareOut(text, glyphs, right_to_left, shaped);
      clusters.push_back(
          {glyphs.front(), glyphs.back() - glyphs.front() + 1, TKXUnicodeString(text)});
    }
    AddSpans(std::move(clusters), right_to_left, shaped);
  }

  /// The clusters whose glyphs, in the order drawn, do not give back their text. Those whose
  /// glyphs are interleaved with another's are left as they are.
  static void AddSpans(std::vector<TGlyphSpan> clusters, bool right_to_left, TShapedText& shaped) {
    std::sort(clusters.begin(), clusters.end(),
              [](const TGlyphSpan& a, const TGlyphSpan& b) { return a.First < b.First; });
    for (std::size_t i = 0; i < clusters.size(); ++i) {
      const TGlyphSpan& cluster = clusters[i];
      const auto overlaps = [&](std::size_t other) {
        return other < clusters.size() &&
               std::max(cluster.First, clusters[other].First) <
                   std::min(cluster.First + cluster.Count,
                            clusters[other].First + clusters[other].Count);
      };
      if (cluster.Count < 2 || (i > 0 && overlaps(i - 1)) || overlaps(i + 1)) continue;
      TKXUnicodeString drawn;
      for (std::size_t k = cluster.First; k < cluster.First + cluster.Count; ++k)
        drawn += shaped.Texts[k];
      if (drawn != InReadingOrder(CodePoints(cluster.Text), right_to_left))
        shaped.Spans.push_back(cluster);
    }
  }

  /// Gives each glyph of one cluster its share of the cluster's text, the same share wherever the
  /// glyph stands. Those that shaping the cluster one character longer at a time brings in stand
  /// for that character, and for those of the glyphs that they replace. Of the characters left, a
  /// glyph that the font gives to one stands for that one, and the first other glyph for the rest.
  void ShareOut(std::u16string_view text, std::span<const std::size_t> glyphs, bool right_to_left,
                TShapedText& shaped) {
    std::vector<std::u16string_view> left = CodePoints(text);
    if (glyphs.size() == 1) {
      shaped.Texts[glyphs[0]] = InReadingOrder(left, right_to_left);
      return;
    }
    std::vector<bool> given(glyphs.size());
    const auto give = [&](std::size_t k, const std::vector<std::u16string_view>& own) {
      shaped.Texts[glyphs[k]] = InReadingOrder(own, right_to_left);
      given[k] = true;
      for (const std::u16string_view c : own) {
        if (const auto found = std::find(left.begin(), left.end(), c); found != left.end())
          left.erase(found);
      }
    };
    std::vector<Share> shares = SharesOf(text, right_to_left);
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
      const TShapedGlyph& glyph = shaped.Glyphs[glyphs[k]];
      const auto share = std::find_if(shares.begin(), shares.end(), [&](const Share& known) {
        return known.Font == glyph.Font && known.Index == glyph.Index && !known.Text.empty();
      });
      if (share == shares.end()) continue;
      give(k, share->Text);
      shares.erase(share);
    }
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
      const TShapedGlyph& glyph = shaped.Glyphs[glyphs[k]];
      const auto own = std::find_if(left.begin(), left.end(), [&](std::u16string_view c) {
        return glyph.Font->glyphIndexesForString(QStringView(c).toString()) ==
               QList<quint32>{glyph.Index};
      });
      if (!given[k] && own != left.end()) give(k, {*own});
    }
    if (left.empty()) return;
    const auto other = std::find(given.begin(), given.end(), false);
    TKXUnicodeString& rest = shaped.Texts[glyphs[other == given.end() ? 0 : other - given.begin()]];
    rest.insert(0, InReadingOrder(left, right_to_left));
  }

  struct Share {
    const QRawFont* Font;
    quint32 Index;
    std::vector<std::u16string_view> Text;  // Code points.
  };

  /// The glyphs of `text` alone, with the characters that each stands for.
  std::vector<Share> SharesOf(std::u16string_view text, bool right_to_left) {
    std::vector<Share> shares;
    std::vector<std::u16string_view> orphans;  // Of glyphs that others replaced.
    std::size_t length = 0;
    for (const std::u16string_view c : CodePoints(text)) {
      length += c.size();
      QTextLayout layout(ToQString(text.substr(0, length)), font);
      const QTextLine line = LayOutLine(layout, right_to_left);
      std::vector<Share> next;
      std::vector<bool> kept(shares.size());
      std::vector<std::size_t> brought_in;
      ForEachGlyph(line.glyphRuns(), [&](const GlyphKey& key) {
        const Share glyph{std::get<0>(key), std::get<1>(key), {}};
        std::size_t i = 0;
        while (i < shares.size() &&
               (kept[i] || shares[i].Font != glyph.Font || shares[i].Index != glyph.Index)) {
          ++i;
        }
        if (i < shares.size()) {
          kept[i] = true;
          next.push_back(shares[i]);
        } else {
          brought_in.push_back(next.size());
          next.push_back(glyph);
        }
      });
      for (std::size_t i = 0; i < shares.size(); ++i) {
        if (!kept[i]) orphans.insert(orphans.end(), shares[i].Text.begin(), shares[i].Text.end());
      }
      orphans.push_back(c);
      if (!brought_in.empty()) next[brought_in.front()].Text = std::exchange(orphans, {});
      shares = std::move(next);
    }
    return shares;
  }

  template <typename Visit>
  void ForEachGlyph(const QList<QGlyphRun>& runs, const Visit& visit) {
    for (const QGlyphRun& run : runs) {
      const QRawFont raw_font = run.rawFont();
      const QRawFont* kept = Keep(raw_font);
      const QList<quint32> indexes = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < indexes.size(); ++i) {
        visit(GlyphKey{kept, indexes[i], positions[i].x(), positions[i].y()});
      }
    }
  }

  QFont font;
  std::deque<QRawFont> raw_fonts;  // The face's own comes first.
  std::vector<QRawFont> stand_ins;
  std::array<Words, 2> words;  // Left to right, and right to left.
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
