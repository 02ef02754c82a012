/*
 * Records which text each glyph of a PDF file stands for, so that the file's text can be searched
 * and copied. The glyph painter calls `Add` for each glyph it gathers, and on flushing hands the
 * numbers it got back to `Draw`, which notes the marked spans by their place on the page.
 * `UnicodeMap` later merges the recorded texts into the map that Qt wrote for a font. It finds the
 * font by its PostScript name, so `PostScriptName` has to shorten names just as Qt does.
 */
#include "quillmark/platform/layout/painting/glyph_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include <QPainter>
#include <QtEndian>

namespace quillmark {
namespace {

/// What one ToUnicode map says of each glyph number: UTF-16 code units.
using TUnicodeMap = std::map<std::uint32_t, std::u16string>;

/// A map holds this many entries to a block.
constexpr int kMaxMapBlock = 100;

/// The name record that a PDF file takes a font's name from, in the units of the name table.
std::string NameRecord(const QByteArray& table, int platform, int encoding) {
  constexpr int kPostScriptName = 6;
  const auto u16 = [&](qsizetype at) {
    // Reading past the end gives 0, so an empty or cut table has no records and yields an empty
    // name.
    return at + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + at) : 0;
  };
  const int count = u16(2);
  const int strings = u16(4);
  for (int i = 0; i < count; ++i) {
    // The header takes 6 bytes and each record 12, so record 2 starts at byte 30.
    const qsizetype record = 6 + i * 12;
    if (u16(record) != platform || u16(record + 2) != encoding ||
        u16(record + 6) != kPostScriptName)
      continue;
    const int length = u16(record + 8);
    const qsizetype start = qsizetype{strings} + u16(record + 10);
    if (start + length > table.size()) return {};
    std::string name;
    const int step = platform == 3 ? 2 : 1;  // UTF-16 or ASCII.
    // UTF-16 is stored with the high byte first, so starting at 1 takes the low bytes: 00 41 00 72
    // becomes "Ar".
    for (int k = step - 1; k < length; k += step) name += table[start + k];
    return name;
  }
  return {};
}

/// Four hexadecimal digits to a unit; what is not a digit counts as nought.
std::u16string ParseHex(std::string_view hex) {
  std::u16string units;
  // Digits left over after the last full group of four are dropped: "00660069" gives two units,
  // "006600" only one.
  for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
    std::uint16_t unit = 0;
    std::from_chars(hex.data() + i, hex.data() + i + 4, unit, 16);
    units += static_cast<char16_t>(unit);
  }
  return units;
}

/// Reads the ranges and single entries of a map as Qt writes them.
TUnicodeMap ParseUnicodeMap(std::string_view map) {
  TUnicodeMap entries;
  std::vector<std::u16string> tokens;  // Of one line: `<from> <to> <first>` or `<from> <to> [...]`.
  std::size_t line_start = 0;
  while (line_start < map.size()) {
    // The last line may lack its line break; the end of the map then ends it.
    const std::size_t line_end = std::min(map.find('\n', line_start), map.size());
    const std::string_view line = map.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    tokens.clear();
    for (std::size_t open = line.find('<'); open != std::string_view::npos;
         open = line.find('<', open + 1)) {
      const std::size_t close = line.find('>', open);
      if (close == std::string_view::npos) break;
      tokens.push_back(ParseHex(line.substr(open + 1, close - open - 1)));
    }
    // Skips the operators and other lines without a pair of codes.
    if (tokens.size() < 2 || tokens[0].size() != 1) continue;
    const std::uint32_t from = tokens[0][0];
    if (tokens.size() == 2) {
      entries[from] = tokens[1];
    } else if (line.find('[') != std::string_view::npos) {
      // The list gives each number its own text: from 5, with A, B and C in brackets, 5 is A, 6 is
      // B and 7 is C.
      for (std::size_t k = 2; k < tokens.size(); ++k) entries[from + k - 2] = tokens[k];
    } else if (tokens[1].size() == 1 && !tokens[2].empty()) {
      // The counter is wider than 16 bits, so a range that ends at FFFF still ends the loop.
      for (std::uint32_t number = from; number <= tokens[1][0]; ++number) {
        std::u16string text = tokens[2];
        // Only the last unit counts up: a range from 3 to 5 that starts at A gives A, B and C.
        text.back() = static_cast<char16_t>(text.back() + (number - from));
        entries[number] = text;
      }
    }
  }
  return entries;
}

void AppendHex(std::string& out, char16_t unit) {
  static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[(unit >> shift) & 0xF];
}

std::string WriteUnicodeMap(const TUnicodeMap& entries) {
  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto entry = entries.begin();
  while (entry != entries.end()) {
    // 250 entries make blocks of 100, 100 and 50. Each block states its count ahead of its
    // entries, so it is worked out first.
    const auto count = std::min<std::ptrdiff_t>(kMaxMapBlock, std::distance(entry, entries.end()));
    map += std::to_string(count) + " beginbfchar\n";
    for (std::ptrdiff_t i = 0; i < count; ++i, ++entry) {
      map += '<';
      AppendHex(map, static_cast<char16_t>(entry->first));
      map += "> <";
      for (const char16_t unit : entry->second) AppendHex(map, unit);
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

}  // namespace

std::string PostScriptName(const QRawFont& font) {
  const QByteArray table = font.fontTable("name");
  // The Windows record in Unicode comes first, then the Macintosh one. Without either the name is
  // empty.
  std::string name = NameRecord(table, 3, 1);
  if (name.empty()) name = NameRecord(table, 1, 0);
  // As Qt leaves them out.
  std::erase_if(name, [](char c) {
    return std::string_view(" ()<>[]{}/%").find(c) != std::string_view::npos;
  });
  return name;
}

// Looks at the font used last, then among the fonts met before, and only then reads the name
// table. Different `QRawFont` objects with one PostScript name share a record, and so one series
// of glyph numbers. `last_`, `engines_` and `by_name_` hold pointers into `fonts_`, so its
// elements must not move when it grows.
TGlyphTexts::Font& TGlyphTexts::FontOf(const QRawFont& font) {
  if (last_ && last_->Raw == font) return *last_;
  const auto engine = std::find_if(engines_.begin(), engines_.end(),
                                   [&](const auto& known) { return known.first == font; });
  if (engine != engines_.end()) return *(last_ = engine->second);
  Font*& named = by_name_[PostScriptName(font)];
  if (!named)
    named = &fonts_.emplace_back(
        Font{.Raw = font, .Glyphs = {0}, .Texts = {{}}, .IsSaid = {false}, .Numbers = {{0, 0}}});
  engines_.emplace_back(font, named);
  return *(last_ = named);
}

// Gives a glyph its number by first use and settles its text in the map. The first text that has a
// say and is not empty stays for good. If glyph 7 was settled as "A" and comes again for "B" with
// a say, the result is false, and the painter marks that glyph alone as "B".
TGlyphUse TGlyphTexts::Add(const QRawFont& font, std::uint32_t glyph, std::u16string_view text,
                           bool has_say) {
  if (glyph == 0 && !text.empty() && text != u" ") {
    std::u16string_view character = text;
    if (missing_count_++ == 0) first_missing_ = TakeCodePoint(character).value_or(0);
  }
  Font& record = FontOf(font);
  const auto [found, is_new] =
      record.Numbers.try_emplace(glyph, static_cast<std::uint32_t>(record.Glyphs.size()));
  const std::uint32_t number = found->second;
  // A map cannot give a glyph no text: readers show one without as a character of their own.
  const bool is_said = has_say && !text.empty();
  const bool reads = !has_say || is_said;
  if (is_new) {
    record.Glyphs.push_back(glyph);
    record.Texts.emplace_back(text);
    record.IsSaid.push_back(is_said);
    return {number, reads};
  }
  TKXUnicodeString& known = record.Texts[number];
  if (record.IsSaid[number]) return {number, !has_say || known == text};
  // A text without a say is provisional and may be replaced by one that has it. Nobody relied on
  // it, because callers without a say are told true whatever the map holds.
  if (is_said || known.empty()) known = text;
  record.IsSaid[number] = is_said;
  return {number, reads};
}

void TGlyphTexts::Draw(std::span<const std::uint32_t> numbers, std::span<const TGlyphSpan> spans) {
  for (const TGlyphSpan& span : spans) {
    const auto glyphs = numbers.subspan(span.First, span.Count);
    // A span's `First` counts within this run, but the page needs it among all its glyphs: after
    // 40 drawn glyphs, 3 becomes 43. The total must therefore grow only after the loop.
    page_.Spans.push_back({page_.Glyphs + span.First, {glyphs.begin(), glyphs.end()}, span.Text});
  }
  page_.Glyphs += numbers.size();
}

std::optional<std::string> TGlyphTexts::UnicodeMap(std::string_view base_font,
                                                   std::string_view qt_map) const {
  const auto named = by_name_.find(std::string(base_font));
  if (named == by_name_.end()) return std::nullopt;
  const Font& font = *named->second;
  TUnicodeMap entries = ParseUnicodeMap(qt_map);
  for (auto& [number, text] : entries) {
    if (number >= font.Glyphs.size()) continue;  // Parts of painted glyphs, which Qt added.
    // Tests whether Qt numbered the glyphs as `Add` did: a single character in Qt's map has to
    // lead to the glyph recorded under that number. One mismatch means that the recorded texts
    // would land on wrong glyphs, so no map is returned.
    if (number > 0 && text.size() == 1 &&
        font.Raw.glyphIndexesForString(QString(QChar(text[0]))) != QList{font.Glyphs[number]}) {
      return std::nullopt;
    }
  }
  for (std::uint32_t number = 0; number < font.Glyphs.size(); ++number) {
    // Qt's own text stays for a glyph that none was given, but for the empty box's U+0000.
    if (!font.Texts[number].empty()) {
      // A recorded text takes precedence over Qt's, even one that had no say.
      entries[number] = font.Texts[number];
    } else if (number == 0) {
      entries.erase(number);
    }
  }
  return WriteUnicodeMap(entries);
}

TGlyphTexts* GlyphTextsOf(const QPainter& painter) {
  // For any other device the cast gives null, and the painter then draws without recording texts.
  // The texts belong to the writer, so the pointer must not outlive it.
  auto* writer = dynamic_cast<TTextPdfWriter*>(painter.device());
  return writer ? &writer->Texts : nullptr;
}

}  // namespace quillmark
