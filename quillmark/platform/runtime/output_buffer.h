#pragma once

#include <concepts>

#include "quillmark/platform/runtime/stream.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Gathers a writer's many small pieces and hands them to a stream in large ones.
class TOutputBuffer {
 public:
  explicit TOutputBuffer(TStream& stream) : stream_(stream) {}

  TOutputBuffer& operator<<(std::string_view bytes) {
    pending_ += bytes;
    return FlushIfFull();
  }
  TOutputBuffer& operator<<(char byte) {
    pending_ += byte;
    return FlushIfFull();
  }
  /// As UTF-8.
  TOutputBuffer& operator<<(std::u16string_view text) {
    AppendUtf8(pending_, text);
    return FlushIfFull();
  }
  TOutputBuffer& operator<<(std::int64_t number);
  TOutputBuffer& operator<<(int number) { return *this << std::int64_t{number}; }

  /// The writer's last call. The destructor does not flush, because it could not report a failure.
  void Flush();

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;

  TOutputBuffer& FlushIfFull() {
    if (pending_.size() >= kChunkSize) Flush();
    return *this;
  }

  TStream& stream_;
  std::string pending_;
};

}  // namespace quillmark
