/*
 * Formats integers into the buffer and passes gathered bytes to the stream.
 */
#include "quillmark/platform/runtime/output_buffer.h"

#include <charconv>

namespace quillmark {

TOutputBuffer& TOutputBuffer::operator<<(std::int64_t number) {
  // The lowest `int64_t` takes 20 characters, sign included.
  char digits[20];
  return *this << std::string_view(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

void TOutputBuffer::Flush() {
  stream_.Write(pending_);
  pending_.clear();
}

}  // namespace quillmark
