#pragma once

#include <cstdint>
#include <deque>
#include <future>

#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

/// Compressed bytes as a zip file holds them.
struct TDeflatedData {
  std::deque<std::string> Pieces;
  std::uint64_t Size = 0;  ///< Unpacked, as is the checksum.
  std::uint32_t Crc = 0;
};

/// Compresses what is written to it. Long data is cut into blocks that other threads compress while
/// the writer goes on; the result does not depend on them. It can neither seek nor be read.
class TDeflateStream final : public TStream {
 public:
  void Write(std::string_view bytes) override;
  /// The last call.
  TDeflatedData Finish();

  std::size_t Read(std::span<char> /*buffer*/) override { return 0; }
  std::size_t Size() const override { return size_; }
  std::size_t Position() const override { return size_; }
  void SetPosition(std::size_t /*position*/) override {}

 private:
  void Append(TDeflatedData block);
  void AwaitOldestBlock();

  std::string block_;
  std::size_t size_ = 0;
  std::deque<std::future<TDeflatedData>> running_;
  TDeflatedData result_;
};

}  // namespace quillmark
