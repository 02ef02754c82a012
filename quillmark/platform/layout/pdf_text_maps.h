#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmark {

class TGlyphTexts;
struct TPageTexts;

/// Bytes of a part of a PDF file from Qt, and what takes their place.
struct TPdfEdit {
  std::size_t Start;  ///< In the part.
  std::size_t Length;
  std::string Text;
};

/// The whole number written at `at`.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t at);

/// `part` with `edits`, which are in order and apart.
std::string Edited(std::string_view part, const std::vector<TPdfEdit>& edits);

/// Where a byte of Qt's file lands in ours.
class TPdfShifts {
 public:
  /// The edits of the part that begins `offset` bytes into Qt's file, after those added before.
  void Add(std::size_t offset, const std::vector<TPdfEdit>& edits);
  std::size_t Moved(std::size_t position) const;
  bool IsEmpty() const { return shifts_.empty(); }

 private:
  // Where an edit starts in Qt's file, and how far all after it move.
  std::vector<std::pair<std::size_t, std::ptrdiff_t>> shifts_;
};

/// `tail`, the end of a PDF file from Qt that begins `offset` bytes into it, with the ToUnicode map
/// of each font that `texts` knows made from it, the spans of `last_page` marked, and the
/// cross-reference table moved to match these edits and those of `shifts`. Qt writes the last
/// page there, and its fonts after it.
std::string WithGlyphTexts(std::string_view tail, std::size_t offset, const TGlyphTexts& texts,
                           const TPageTexts& last_page, TPdfShifts shifts);

}  // namespace quillmark
