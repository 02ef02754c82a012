#pragma once

#include <optional>

#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

struct TKXFLine {
  std::string_view Name;
  std::vector<Variant> Values;
  bool OpensBlock = false;

  // These throw `EReadError` when the line is not as they expect it.
  int Integer(std::size_t index) const;
  const TKXUnicodeString& Text(std::size_t index) const;
};

/// Reads the lines of the native format one by one. Malformed ones throw `EReadError`.
class TKXFLineReader {
 public:
  explicit TKXFLineReader(std::string_view bytes) : rest_(bytes) {}

  /// Of the line read last, from 1.
  int LineNumber() const { return line_number_; }
  /// Whether nothing but white space is left.
  bool AtEnd() const;

  /// The next line of the current block; nothing at its end.
  std::optional<TKXFLine> Next();
  /// The next line, which must have that name.
  TKXFLine Expect(std::string_view name, bool opens_block);
  void ExpectEndOfBlock();

  /// The line that was just read, with all of its block.
  TProperty ReadProperty(TKXFLine line);
  /// The block of the line that was just read, if it has one.
  TProperties ReadBlock(const TKXFLine& line);

 private:
  std::string_view NextNonBlankLine();

  std::string_view rest_;
  int line_number_ = 0;
  int depth_ = 0;
};

}  // namespace quillmark
