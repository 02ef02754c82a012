#pragma once

#include <cstddef>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

/// Counts the characters of links and hints. A file states one once, but every item that it covers
/// gets a copy. A reader has one budget for the whole document.
class TKXLinkBudget {
 public:
  /// Throws `EReadError` beyond `kMaxImportedLinkCharacters`.
  void Claim(std::size_t characters) {
    claimed_ += characters;
    if (claimed_ > kMaxImportedLinkCharacters) throw EReadError("The links are too long");
  }

 private:
  std::size_t claimed_ = 0;
};

}  // namespace quillmark
