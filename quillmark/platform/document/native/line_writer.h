#pragma once

#include <span>

#include "quillmark/platform/runtime/output_buffer.h"
#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

/// Writes the lines of the native format: a name, values, and perhaps an indented block.
class TKXFLineWriter {
 public:
  explicit TKXFLineWriter(TStream& stream) : out_(stream) {}

  void Line(std::string_view name, std::initializer_list<Variant> values = {});
  /// A line with a block, which `Close` ends.
  void Open(std::string_view name, std::initializer_list<Variant> values = {});
  void Close();
  /// A line whose block holds the properties; without any it has no block.
  void Record(std::string_view name, std::initializer_list<Variant> values,
              const TProperties& properties);
  void Properties(const TProperties& properties);

  void Flush() { out_.Flush(); }

 private:
  void WriteLine(std::string_view name, std::span<const Variant> values, bool opens_block);
  void WriteRecord(std::string_view name, std::span<const Variant> values,
                   const TProperties& properties);
  void WriteValue(const Variant& value);
  void WriteFloat(double value);
  void WriteText(std::u16string_view text);

  TOutputBuffer out_;
  int depth_ = 0;
};

}  // namespace quillmark
