/*
 * Builds a zip file in a memory buffer through libzip, then copies it to a stream. Entries are
 * only registered by `Add` and `AddStored`; libzip asks for their content when `Finish` closes the
 * archive, so the data must live until then. Deflated entries are served by `TDeflatedSource`,
 * while stored ones are read straight from the caller's bytes.
 */
#include "quillmark/platform/formats/docx/zip/zip_writer.h"

#include <zip.h>

#include <tuple>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {

/// Hands compressed data to libzip, and lets go of it piece by piece. Knowing the sizes beforehand,
/// libzip uses the 64-bit headers, which older word processors refuse, only when it must.
class TZipWriter::TDeflatedSource {
 public:
  explicit TDeflatedSource(TDeflatedData data) : data_(std::move(data)) {
    for (const std::string& piece : data_.Pieces) packed_size_ += piece.size();
  }

  static zip_int64_t Serve(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
    auto& source = *static_cast<TDeflatedSource*>(self);
    switch (command) {
      case ZIP_SOURCE_SUPPORTS:
        // This promises reading from start to end and no seeking, which suits data that is dropped
        // as it is read.
        return ZIP_SOURCE_SUPPORTS_READABLE;
      case ZIP_SOURCE_READ:
        return source.Read(static_cast<char*>(data), size);
      case ZIP_SOURCE_STAT:
        source.Describe(*static_cast<zip_stat_t*>(data));
        return sizeof(zip_stat_t);
      default:
        // Opening, closing and freeing need no work, because `sources_` owns the object and not
        // libzip.
        return 0;
    }
  }

 private:
  zip_int64_t Read(char* buffer, std::size_t size) {
    std::deque<std::string>& pieces = data_.Pieces;
    // Drops pieces that are used up, and empty ones too. Returning 0 for an empty piece would tell
    // libzip that the data had ended.
    for (; !pieces.empty() && offset_ == pieces.front().size(); offset_ = 0) pieces.pop_front();
    if (pieces.empty()) return 0;
    const std::size_t count = pieces.front().copy(buffer, size, offset_);
    offset_ += count;
    return static_cast<zip_int64_t>(count);
  }

  void Describe(zip_stat_t& stat) const {
    zip_stat_init(&stat);
    // Naming the method and the checksum lets libzip take the bytes as already deflated and not
    // compress them again.
    stat.valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
    stat.size = data_.Size;
    stat.comp_size = packed_size_;
    stat.comp_method = ZIP_CM_DEFLATE;
    stat.crc = data_.Crc;
  }

  TDeflatedData data_;
  std::uint64_t packed_size_ = 0;
  std::size_t offset_ = 0;  // In the first piece.
};

TZipWriter::TZipWriter()
    : file_(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free),
      archive_(file_ ? zip_open_from_source(file_.get(), ZIP_TRUNCATE, nullptr) : nullptr,
               zip_discard) {
  Check(archive_ != nullptr);
  zip_source_keep(file_.get());  // The archive has taken the first reference.
}

// Members go in reverse order, so the archive is discarded before the buffer and the sources that
// it refers to. It is defined here because `TDeflatedSource` is incomplete in the header.
TZipWriter::~TZipWriter() = default;

void TZipWriter::Add(const std::string& name, TDeflatedData data) {
  // libzip keeps the bare address, which stays the same when the vector grows because each source
  // is allocated separately.
  const auto& source = sources_.emplace_back(std::make_unique<TDeflatedSource>(std::move(data)));
  AddEntry(name, zip_source_function(archive_.get(), TDeflatedSource::Serve, source.get()));
}

void TZipWriter::AddStored(const std::string& name, std::string_view bytes) {
  const std::uint64_t index =
      AddEntry(name, zip_source_buffer(archive_.get(), bytes.data(), bytes.size(), 0));
  Check(zip_set_file_compression(archive_.get(), index, ZIP_CM_STORE, 0) == 0);
}

void TZipWriter::Finish(TStream& stream) {
  // If closing fails, the archive is still there to give the error text and to be discarded later.
  Check(zip_close(archive_.get()) == 0);
  std::ignore = archive_.release();  // Closing has freed it.

  Check(zip_source_open(file_.get()) == 0);
  const TScopeExit close([&] { zip_source_close(file_.get()); });
  std::string buffer(std::size_t{64} * 1024, '\0');
  while (const zip_int64_t count = zip_source_read(file_.get(), buffer.data(), buffer.size())) {
    Check(count > 0);
    stream.Write({buffer.data(), static_cast<std::size_t>(count)});
  }
}

std::uint64_t TZipWriter::AddEntry(const std::string& name, zip_source* source) {
  // A fixed time keeps the clock out of the file. DOS times hold the hour from bit 11 up; dates
  // hold the day in the low five bits, then the month, then the years since 1980, here 0.
  constexpr zip_uint16_t kNoon = 12 << 11;
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  Check(source != nullptr);
  const zip_int64_t index = zip_file_add(archive_.get(), name.c_str(), source, 0);
  // The archive owns the source only once it has been added.
  if (index < 0) zip_source_free(source);
  Check(index >= 0);
  Check(zip_file_set_dostime(archive_.get(), index, kNoon, kFirstOfJanuary1980, 0) == 0);
  return index;
}

void TZipWriter::Check(bool ok) const {
  if (ok) return;
  throw EWriteError(std::string("Cannot pack the document: ") +
                    (archive_ ? zip_strerror(archive_.get()) : "out of memory"));
}

}  // namespace quillmark
