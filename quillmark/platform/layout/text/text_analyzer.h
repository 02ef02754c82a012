#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "quillmark/platform/document/styles/paragraph_style.h"

namespace quillmark {

/// What the Unicode algorithms say about one code unit of a text.
struct TCharacterTraits {
  std::uint8_t Level = 0;  ///< Its bidirectional level: odd where text runs from right to left.
  bool CanBreakBefore = false;
};

class TTextAnalyzer {
 public:
  TTextAnalyzer();
  ~TTextAnalyzer();

  /// Fills `traits` for a paragraph's text. Returns whether it runs from right to left as a whole,
  /// which its first letter decides unless `direction` does.
  bool Analyze(std::u16string_view text, TKXParaDirection direction,
               std::vector<TCharacterTraits>& traits);

  /// The text, cut into what a reader takes for single characters.
  std::vector<std::u16string_view> Graphemes(std::u16string_view text);

  /// For things at these levels, their indexes from left to right.
  static std::vector<int> VisualOrder(const std::vector<std::uint8_t>& levels);

 private:
  struct Iterators;
  std::unique_ptr<Iterators> iterators_;
};

}  // namespace quillmark
