/*
 * Implements a byte stream in memory whose content may be deferred: `Bytes` renders it at the
 * first need and keeps the result for later reads.
 */
#include "quillmark/platform/runtime/stream.h"

#include <algorithm>

namespace quillmark {

std::string TStream::ReadAll() {
  std::string bytes(Size(), '\0');
  SetPosition(0);
  bytes.resize(Read(bytes));
  return bytes;
}

std::size_t TKXMemoryStream::Read(std::span<char> buffer) {
  const std::size_t count = Bytes().copy(buffer.data(), buffer.size(), position_);
  position_ += count;
  return count;
}

void TKXMemoryStream::Write(std::string_view bytes) {
  // Renders deferred content first, because the write changes only part of it and the renderer is
  // dropped next.
  Bytes();
  deferred_.reset();
  // Overwrites from the position and grows past the end: "XY" at 2 in "abc" gives "abXY".
  bytes_.replace(position_, bytes.size(), bytes);
  position_ += bytes.size();
}

void TKXMemoryStream::SetPosition(std::size_t position) {
  // Rewinding must not turn deferred content into bytes.
  position_ = position == 0 ? 0 : std::min(position, Size());
}

const std::string& TKXMemoryStream::Bytes() const {
  if (deferred_ && bytes_.empty()) {
    TKXMemoryStream stream;
    deferred_->WriteTo(stream);
    stream.Bytes();
    bytes_ = std::move(stream.bytes_);
  }
  return bytes_;
}

void TKXMemoryStream::Clear() { SetDeferredContent(nullptr); }

void TKXMemoryStream::SetDeferredContent(std::shared_ptr<const TDeferredContent> content) {
  deferred_ = std::move(content);
  bytes_.clear();
  position_ = 0;
}

}  // namespace quillmark
