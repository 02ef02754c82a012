#pragma once

#include <functional>
#include <string_view>

namespace quillmark {

/// Whether a word processor formats the character with a run's complex-script size, weight and
/// slant: the letters of the scripts written from right to left, and those of India and South-East
/// Asia.
bool IsComplexScript(char16_t c);

/// Cuts the text of a paragraph where it passes between complex-script letters and other letters.
/// Spaces, digits and punctuation go with the letters before them, across calls.
class TScriptSplitter {
 public:
  /// Calls `add` with each piece and whether it is complex-script text.
  void Split(std::u16string_view text,
             const std::function<void(std::u16string_view, bool is_complex)>& add);

 private:
  bool last_is_complex_ = false;
};

}  // namespace quillmark
