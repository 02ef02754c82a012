/*
 * Cuts the written bytes into blocks of 1 MiB, deflates each on its own and joins the results in
 * the order of writing. `Write` fills a block and hands it to a future, and waits only while four
 * are still pending, which bounds the memory held. Results pass through `Append`, which keeps one
 * size and checksum for the whole. `Finish` closes the data with the block still open.
 */
#include "quillmark/platform/formats/docx/zip/deflate_stream.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::size_t kBlocksAtOnce = 4;

/// Blocks can be joined because each ends on a byte and refers to no other.
TDeflatedData DeflateBlock(const std::string& bytes, bool is_last) {
  constexpr int kMemoryLevel = 8;
  constexpr int kWithoutHeader = -MAX_WBITS;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kWithoutHeader, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw EWriteError("Cannot start compressing");
  }
  const TScopeExit end([&] { deflateEnd(&stream); });
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  const auto crc = static_cast<std::uint32_t>(crc32(0, stream.next_in, stream.avail_in));

  TDeflatedData block = {.Size = bytes.size(), .Crc = crc};
  std::array<char, 16 * 1024> buffer;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    // Only Z_FINISH writes the mark that ends deflated data. A reader would stop at that mark, so
    // no block but the last may carry it.
    deflate(&stream, is_last ? Z_FINISH : Z_SYNC_FLUSH);
    block.Pieces.emplace_back(buffer.data(), buffer.size() - stream.avail_out);
  } while (stream.avail_out == 0);
  return block;
}

}  // namespace

void TDeflateStream::Write(std::string_view bytes) {
  size_ += bytes.size();
  // A block that is exactly full stays until more bytes come. Writing 2.5 MiB at once sends off
  // two blocks and keeps half a MiB.
  while (block_.size() + bytes.size() > kBlockSize) {
    const std::size_t room = kBlockSize - block_.size();
    block_ += bytes.substr(0, room);
    bytes.remove_prefix(room);

    if (running_.size() == kBlocksAtOnce) AwaitOldestBlock();
    // Deferred only where no thread is to be had. A failed attempt must not consume the bytes.
    const auto full = std::make_shared<const std::string>(std::exchange(block_, {}));
    running_.push_back(std::async(std::launch::async | std::launch::deferred,
                                  [full] { return DeflateBlock(*full, false); }));
    block_.reserve(kBlockSize);
  }
  block_ += bytes;
}

TDeflatedData TDeflateStream::Finish() {
  // Compressed here while the others may still run, but appended after them. Even an empty block
  // is needed, to end the data.
  TDeflatedData last = DeflateBlock(block_, true);
  while (!running_.empty()) AwaitOldestBlock();
  Append(std::move(last));
  return std::move(result_);
}

void TDeflateStream::Append(TDeflatedData block) {
  result_.Crc = crc32_combine(result_.Crc, block.Crc, static_cast<z_off_t>(block.Size));
  result_.Size += block.Size;
  for (std::string& piece : block.Pieces) result_.Pieces.push_back(std::move(piece));
}

void TDeflateStream::AwaitOldestBlock() {
  Append(running_.front().get());
  running_.pop_front();
}

}  // namespace quillmark
