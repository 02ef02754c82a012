#include "quillmark/platform/layout/text/cluster_texts.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "quillmark/platform/graphics/quiet_qt.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

QString WordToQString(std::u16string_view text) { return QStringView(text).toString(); }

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

struct TClusterTexts {
  // A glyph of a line, as each of its glyph runs gives it.
  using GlyphKey = std::tuple<const QRawFont*, quint32, qreal, qreal>;

  /// Qt tells which glyphs each character has a part in, and those that share one are a cluster.
  void Add(std::u16string_view word, bool right_to_left, TShapedText& shaped) {
    const TQuietQt quiet;
    QTextLayout layout(WordToQString(word), font);
    const QTextLine line = LayOutWord(layout, right_to_left);
    std::map<GlyphKey, std::size_t> numbers;
    ForEachGlyph(line.glyphRuns(),
                 [&](const GlyphKey& key) { numbers.emplace(key, numbers.size()); });
    shaped.Texts.assign(shaped.Glyphs.size(), {});
    shaped.Spans.clear();
    const auto stand_for_the_word = [&] {
      shaped.Texts.assign(shaped.Glyphs.size(), {});
      if (!shaped.Texts.empty()) shaped.Texts[0] = word;
    };
    if (numbers.size() != shaped.Glyphs.size()) {
      // Two glyphs cannot be told apart, so the first stands for the word.
      return stand_for_the_word();
    }

    std::vector<int> cluster_of(numbers.size(), -1);
    std::vector<std::size_t> cluster_starts;  // In the word.
    for (std::size_t i = 0; i < word.size(); ++i) {
      std::vector<std::size_t> glyphs;
      bool is_lost = false;
      ForEachGlyph(line.glyphRuns(static_cast<int>(i), 1), [&](const GlyphKey& key) {
        const auto found = numbers.find(key);
        is_lost = is_lost || found == numbers.end();
        if (!is_lost) glyphs.push_back(found->second);
      });
      // Asked for one character, Qt may give its glyphs other places, as with soft hyphens.
      if (is_lost) return stand_for_the_word();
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
      QTextLayout layout(WordToQString(text.substr(0, length)), font);
      const QTextLine line = LayOutWord(layout, right_to_left);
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
      const QRawFont* kept = keep(raw_font);
      const QList<quint32> indexes = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < indexes.size(); ++i) {
        visit(GlyphKey{kept, indexes[i], positions[i].x(), positions[i].y()});
      }
    }
  }

  const QFont& font;
  const TKeepRawFont& keep;
};

}  // namespace

QTextLine LayOutWord(QTextLayout& layout, bool right_to_left) {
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

void AddClusterTexts(const QFont& font, const TKeepRawFont& keep, std::u16string_view word,
                     bool right_to_left, TShapedText& shaped) {
  TClusterTexts{font, keep}.Add(word, right_to_left, shaped);
}

}  // namespace quillmark
