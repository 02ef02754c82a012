#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

struct THtmlTag {
  std::string Name;  ///< In lower case. Empty for a comment or a declaration.
  bool IsEnd = false;
  bool ClosesItself = false;
  /// Names and values as they are written, without the quotes.
  std::vector<std::pair<std::string_view, std::string_view>> Attributes;
};

/// Cuts HTML into texts and tags, in one pass.
class THtmlTagScanner {
 public:
  explicit THtmlTagScanner(std::string_view html) : rest_(html) {}

  bool AtEnd() const { return rest_.empty(); }
  /// Up to the next tag.
  std::string_view TakeText();
  /// Call it after `TakeText`. A tag that the file ends in has no name.
  THtmlTag TakeTag();
  /// The content of an element in which "<" begins no tag, such as a script.
  std::string_view TakeRawText(std::string_view tag_name);

 private:
  std::string_view Take(std::size_t count);
  std::string_view TakeUntil(std::string_view characters, std::size_t from = 0);
  void SkipSpaces();
  bool Skip(std::string_view prefix);
  void SkipComment();
  std::string_view TakeValue();

  std::string_view rest_;
};

}  // namespace quillmark
