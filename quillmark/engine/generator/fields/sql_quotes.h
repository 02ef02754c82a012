#pragma once

#include <optional>
#include <string_view>

namespace quillmark {

/// Follows the text of a data query, to tell whether it has reached a part in single or double
/// quotes. Quotes in comments and in [bracketed] or `backticked` names open nothing.
class TKXSqlQuotes {
 public:
  /// The next stretch of the query's own text.
  void Read(std::u16string_view text);
  std::optional<char16_t> OpenQuote() const;

 private:
  std::u16string_view closer_;  // What ends the part that is open; empty outside any.
};

}  // namespace quillmark
