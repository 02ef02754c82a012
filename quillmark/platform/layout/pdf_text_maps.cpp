/*
 * Replaces the ToUnicode maps and marks text spans in the last part of a PDF file from Qt, then
 * corrects the byte positions that these changes move. WithGlyphTexts takes edits from
 * ActualTextEdits and, by way of FontMaps and MapEdit, from the fonts; it sorts them, drops those
 * that overlap and applies the rest with Edited. The same edits go into TPdfShifts, which
 * MoveTable asks for the new place of each object. The list must be final by then, since a dropped
 * edit would shift positions that never moved. Parsing relies on the exact layout Qt writes, and a
 * font or table that does not match it is left as it stands.
 */
#include "quillmark/platform/layout/pdf_text_maps.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <vector>

#include "quillmark/platform/layout/painting/glyph_texts.h"
#include "quillmark/platform/layout/pdf_actual_texts.h"

namespace quillmark {
namespace {

/// Each font's name, with the number of the object that holds its map, as Qt writes them.
std::multimap<std::string, std::size_t> FontMaps(std::string_view tail) {
  constexpr std::string_view kFont = "/Subtype /Type0\n/BaseFont /";
  constexpr std::string_view kMap = "/ToUnicode ";
  std::multimap<std::string, std::size_t> maps;
  for (std::size_t at = tail.find(kFont); at != std::string_view::npos;
       at = tail.find(kFont, at + 1)) {
    const std::size_t name = at + kFont.size();
    const std::size_t name_end = tail.find('\n', name);
    const std::size_t map = tail.find(kMap, name);
    const std::size_t font_end = tail.find(">>", name);
    // A map found beyond the next ">>" belongs to a later object, so this font has none of its
    // own.
    if (name_end == std::string_view::npos || map == std::string_view::npos || map > font_end)
      continue;
    if (const auto object = NumberAt(tail, map + kMap.size())) {
      maps.emplace(std::string(tail.substr(name, name_end - name)), *object);
    }
  }
  return maps;
}

/// The map of object `object`, in place of Qt's.
std::optional<TPdfEdit> MapEdit(std::string_view tail, std::size_t object, const std::string& font,
                                const TGlyphTexts& texts) {
  // The leading newline keeps object 2 from being found inside "12 0 obj".
  const std::string head = "\n" + std::to_string(object) + " 0 obj\n<< /Length ";
  const std::size_t at = tail.find(head);
  if (at == std::string_view::npos) return std::nullopt;
  // The edit begins at the dictionary, so the line with the object's number stays and references
  // to it still hold.
  const std::size_t dictionary = at + head.size() - std::string_view("<< /Length ").size();
  const auto length = NumberAt(tail, at + head.size());
  constexpr std::string_view kStream = ">>\nstream\n";
  constexpr std::string_view kEnd = "\nendstream\nendobj\n";
  const std::size_t stream = tail.find(kStream, at + head.size());
  if (!length || stream == std::string_view::npos) return std::nullopt;
  const std::size_t body = stream + kStream.size();
  // The length is compared with what is left of the tail first, because substr throws when it
  // starts past the end. The end marker must follow right after the stated length.
  if (*length > tail.size() - body || tail.substr(body + *length, kEnd.size()) != kEnd)
    return std::nullopt;
  const std::optional<std::string> map = texts.UnicodeMap(font, tail.substr(body, *length));
  if (!map) return std::nullopt;
  return TPdfEdit{
      dictionary, body + *length + kEnd.size() - dictionary,
      "<< /Length " + std::to_string(map->size()) + " >>\nstream\n" + *map + std::string(kEnd)};
}

/// The table lists each object's place as ten digits, a line of 20 bytes to each.
void MoveTable(std::string& file, const TPdfShifts& shifts) {
  constexpr std::size_t kEntry = 20;
  constexpr std::size_t kDigits = 10;
  const std::size_t table = file.rfind("\nxref\n0 ");
  if (table == std::string::npos) return;
  // "\nxref\n" takes 6 bytes and "0 " two more, so the count stands at table + 8, and the entries
  // begin after the newline that ends its line.
  const std::size_t first = file.find('\n', table + 6);
  const auto count = NumberAt(file, table + 8);
  if (first == std::string::npos || !count || first + 1 + *count * kEntry > file.size()) return;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::size_t entry = first + 1 + i * kEntry;
    // Ten digits, a space, five digits and a space come before the kind, hence 10 + 7. An entry
    // that is not of kind n holds no byte position.
    if (file[entry + kDigits + 7] != 'n') continue;
    const auto position = NumberAt(file, entry);
    if (!position) continue;
    const std::string moved = std::to_string(shifts.Moved(*position));
    if (moved.size() > kDigits) continue;
    // Ten digits replace ten, so 5231 is written as 0000005231 and the entries after it stay where
    // the loop expects them.
    file.replace(entry, kDigits, std::string(kDigits - moved.size(), '0') + moved);
  }
  constexpr std::string_view kStart = "\nstartxref\n";
  const std::size_t start = file.rfind(kStart);
  const auto position =
      start == std::string::npos ? std::nullopt : NumberAt(file, start + kStart.size());
  if (!position) return;
  const std::size_t digits = std::to_string(*position).size();
  file.replace(start + kStart.size(), digits, std::to_string(shifts.Moved(*position)));
}

}  // namespace

// Reading stops at the first character that is not a digit, so "57 0 R" gives 57. A sign, a space,
// a number too large or a place past the end gives nothing.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t at) {
  std::size_t number = 0;
  if (at >= text.size()) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
  if (error != std::errc()) return std::nullopt;
  return number;
}

// Replacing 3 bytes at 2 of "abcdef" with "X" gives "abXf". An edit that started before `done`
// would make the subtraction wrap around, which is why the edits must be sorted and apart.
std::string Edited(std::string_view part, const std::vector<TPdfEdit>& edits) {
  std::string edited;
  edited.reserve(part.size());
  std::size_t done = 0;
  for (const TPdfEdit& edit : edits) {
    edited += part.substr(done, edit.Start - done);
    edited += edit.Text;
    done = edit.Start + edit.Length;
  }
  edited += part.substr(done);
  return edited;
}

// Each entry holds the running total, not its own change. If 10 bytes at 100 become 15 and 20
// bytes at 200 become 12, the entries are (100, 5) and (200, -3). Parts must be added in file
// order, as Moved searches by bisection.
void TPdfShifts::Add(std::size_t offset, const std::vector<TPdfEdit>& edits) {
  std::ptrdiff_t shift = shifts_.empty() ? 0 : shifts_.back().second;
  for (const TPdfEdit& edit : edits) {
    shift +=
        static_cast<std::ptrdiff_t>(edit.Text.size()) - static_cast<std::ptrdiff_t>(edit.Length);
    shifts_.emplace_back(offset + edit.Start, shift);
  }
}

// An edit moves what comes after its start, not the start itself. With the entries (100, 5) and
// (200, -3), 100 stays, 200 becomes 205 and 250 becomes 247.
std::size_t TPdfShifts::Moved(std::size_t position) const {
  const auto after = std::lower_bound(shifts_.begin(), shifts_.end(), position,
                                      [](const std::pair<std::size_t, std::ptrdiff_t>& shift,
                                         std::size_t at) { return shift.first < at; });
  return after == shifts_.begin() ? position : position + std::prev(after)->second;
}

std::string WithGlyphTexts(std::string_view tail, std::size_t offset, const TGlyphTexts& texts,
                           const TPageTexts& last_page, TPdfShifts shifts) {
  const std::multimap<std::string, std::size_t> maps = FontMaps(tail);
  std::vector<TPdfEdit> edits = ActualTextEdits(tail, last_page);
  for (const auto& [font, object] : maps) {
    // Two files of one name cannot be told apart.
    if (maps.count(font) > 1) continue;
    try {
      if (std::optional<TPdfEdit> edit = MapEdit(tail, object, font, texts)) edits.push_back(*edit);
    } catch (const std::exception&) {
      // The text layer never fails a file: the font keeps Qt's map.
    }
  }
  std::sort(edits.begin(), edits.end(),
            [](const TPdfEdit& a, const TPdfEdit& b) { return a.Start < b.Start; });
  // What is not as Qt writes it may make two edits meet, and then the later one is left out.
  std::size_t end = 0;
  // `end` is captured by reference, so its value survives if the algorithm copies the predicate.
  std::erase_if(edits, [&](const TPdfEdit& edit) {
    if (edit.Start < end) return true;
    end = edit.Start + edit.Length;
    return false;
  });
  std::string file = Edited(tail, edits);
  shifts.Add(offset, edits);
  // Edits of earlier parts alone are reason enough to rewrite the table, even when this part has
  // none.
  if (!shifts.IsEmpty()) MoveTable(file, shifts);
  return file;
}

}  // namespace quillmark
