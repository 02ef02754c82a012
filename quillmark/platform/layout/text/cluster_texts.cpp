#include "quillmark/platform/layout/text/cluster_texts.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <unicode/uchar.h>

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

/// A combining mark, joiner or variation selector at the start of `text`.
bool ExtendsLetter(std::u16string_view text) {
  const std::optional<char32_t> c = TakeCodePoint(text);
  return c && u_hasBinaryProperty(static_cast<UChar32>(*c), UCHAR_GRAPHEME_EXTEND);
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
  /// When it tells too little, the word is a span of its own.
  void Add(std::u16string_view typed, bool right_to_left, TShapedText& shaped) {
    // A soft hyphen within a line is neither drawn nor read back, and Qt places the glyphs of a
    // part of a line after one as if it were drawn.
    constexpr char16_t kSoftHyphen = 0xAD;
    TKXUnicodeString without;
    std::u16string_view word = typed;
    if (typed.find(kSoftHyphen) != std::u16string_view::npos) {
      without = typed;
      std::erase(without, kSoftHyphen);
      word = without;
    }
    shaped.Texts.assign(shaped.Glyphs.size(), {});
    shaped.Spans.clear();
    bool is_added = false;
    try {
      is_added = TryAdd(word, right_to_left, shaped);
    } catch (const std::exception&) {
      // As when Qt tells too little.
    }
    if (!is_added && !shaped.Glyphs.empty()) {
      shaped.Texts.assign(shaped.Glyphs.size(), {});
      shaped.Spans = {
          {0, shaped.Glyphs.size(), InReadingOrder(CodePoints(word), right_to_left), true}};
    }
  }

  bool TryAdd(std::u16string_view word, bool right_to_left, TShapedText& shaped) {
    const TQuietQt quiet;
    QTextLayout layout(WordToQString(word), font);
    const QTextLine line = LayOutWord(layout, right_to_left);
    std::map<GlyphKey, std::size_t> numbers;
    ForEachGlyph(line.glyphRuns(),
                 [&](const GlyphKey& key) { numbers.emplace(key, numbers.size()); });
    // Two glyphs that cannot be told apart, or shaping that differs without the soft hyphens.
    if (numbers.size() != shaped.Glyphs.size()) return false;

    std::vector<int> cluster_of(numbers.size(), -1);
    std::vector<std::size_t> cluster_starts;  // In the word.
    for (std::size_t i = 0; i < word.size(); ++i) {
      std::vector<std::size_t> glyphs;
      ForEachGlyph(line.glyphRuns(static_cast<int>(i), 1), [&](const GlyphKey& key) {
        if (const auto number = numbers.find(key); number != numbers.end())
          glyphs.push_back(number->second);
      });
      // A character joins the earliest cluster that has one of its glyphs, with all after it.
      const int count = static_cast<int>(cluster_starts.size());
      int joined = count;
      for (const std::size_t glyph : glyphs) {
        if (cluster_of[glyph] >= 0) joined = std::min(joined, cluster_of[glyph]);
      }
      // Qt may draw a mark in another font than its letter, and make it a cluster of its own.
      if (count > 0 && (glyphs.empty() || IsLowSurrogate(word[i]) || ExtendsLetter(word.substr(i))))
        joined = std::min(joined, count - 1);
      if (joined == count) cluster_starts.push_back(i);
      cluster_starts.resize(joined + 1);
      for (int& cluster : cluster_of) cluster = std::min(cluster, joined);
      for (const std::size_t glyph : glyphs) cluster_of[glyph] = joined;
    }
    cluster_starts.push_back(word.size());
    std::vector<TGlyphSpan> clusters;  // In the order typed.
    std::size_t start = 0;             // Of the text that no cluster with glyphs has taken yet.
    for (std::size_t cluster = 0; cluster + 1 < cluster_starts.size(); ++cluster) {
      std::vector<std::size_t> glyphs;
      for (std::size_t glyph = 0; glyph < cluster_of.size(); ++glyph) {
        if (cluster_of[glyph] == static_cast<int>(cluster)) glyphs.push_back(glyph);
      }
      // Characters without a glyph, such as a joiner at the start, go with the next cluster.
      if (glyphs.empty()) continue;
      const std::u16string_view text = word.substr(start, cluster_starts[cluster + 1] - start);
      start = cluster_starts[cluster + 1];
      ShareOut(text, glyphs, right_to_left, shaped);
      clusters.push_back(
          {glyphs.front(), glyphs.back() - glyphs.front() + 1, TKXUnicodeString(text)});
    }
    if (clusters.empty()) return false;
    clusters.back().Text += word.substr(start);
    AddSpans(std::move(clusters), right_to_left, shaped);
    return true;
  }

  /// The word's glyphs, in the order drawn, as spans one after another: each cluster, or clusters
  /// whose glyphs are interleaved as one, and each glyph that stands for nothing alone. A span
  /// whose glyphs, in the order drawn, do not give back its text needs it as a whole.
  static void AddSpans(std::vector<TGlyphSpan> clusters, bool right_to_left, TShapedText& shaped) {
    std::vector<std::size_t> order(clusters.size());  // Of the clusters, by their first glyph.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return clusters[a].First < clusters[b].First;
    });
    std::size_t next = 0;  // The first glyph not in a span yet.
    for (std::size_t i = 0; i < order.size();) {
      std::vector<std::size_t> group = {order[i]};
      std::size_t end = clusters[order[i]].First + clusters[order[i]].Count;
      for (++i; i < order.size() && clusters[order[i]].First < end; ++i) {
        group.push_back(order[i]);
        end = std::max(end, clusters[order[i]].First + clusters[order[i]].Count);
      }
      const std::size_t first = clusters[group.front()].First;
      for (; next < first; ++next) shaped.Spans.push_back({next, 1, {}});
      std::sort(group.begin(), group.end());
      TKXUnicodeString text;
      for (const std::size_t cluster : group) text += clusters[cluster].Text;
      TKXUnicodeString drawn;
      for (std::size_t k = first; k < end; ++k) drawn += TypedOrder(shaped.Texts[k], right_to_left);
      // Readers show a glyph that stands for nothing as one that they cannot read.
      const bool is_whole =
          drawn != text || std::any_of(shaped.Texts.begin() + static_cast<std::ptrdiff_t>(first),
                                       shaped.Texts.begin() + static_cast<std::ptrdiff_t>(end),
                                       [](const TKXUnicodeString& own) { return own.empty(); });
      // Readers spread a span's text over it from left to right, as they do a glyph's, and a
      // span across fonts is given to its first glyph drawn.
      const bool is_one_font = std::all_of(
          shaped.Glyphs.begin() + static_cast<std::ptrdiff_t>(first),
          shaped.Glyphs.begin() + static_cast<std::ptrdiff_t>(end),
          [&](const TShapedGlyph& glyph) { return glyph.Font == shaped.Glyphs[first].Font; });
      if (is_whole || !is_one_font) text = InReadingOrder(CodePoints(text), right_to_left);
      shaped.Spans.push_back({first, end - first, std::move(text), is_whole});
      next = end;
    }
    for (; next < shaped.Glyphs.size(); ++next) shaped.Spans.push_back({next, 1, {}});
  }

  /// A glyph's text as typed. Qt draws the glyphs of a cluster in the order typed in either
  /// direction, but a glyph's own characters run as it does.
  static TKXUnicodeString TypedOrder(std::u16string_view text, bool right_to_left) {
    return right_to_left ? InReadingOrder(CodePoints(text), true) : TKXUnicodeString(text);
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
