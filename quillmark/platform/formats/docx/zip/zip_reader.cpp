/*
 * Opens a zip file held in memory and unpacks entries by name. The constructor indexes the entries
 * by lower-case name once, and each `Read` looks its entry up there and unpacks it whole. All
 * reads draw on one allowance of bytes, so reading an entry twice counts twice.
 */
#include "quillmark/platform/formats/docx/zip/zip_reader.h"

#include <zip.h>

#include <array>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

[[noreturn]] void ThrowDamaged() { throw EReadError("The file is no zip file, or a damaged one"); }

zip_t* Open(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (archive) return archive;
  // The archive takes over the source only when opening succeeds, so after a failure it must be
  // freed here.
  zip_source_free(source);
  ThrowDamaged();
}

std::u16string KeyOf(std::string_view name) { return KXLowerCaseW(FromUtf8(name)); }

}  // namespace

TZipReader::TZipReader(std::string_view bytes, std::size_t max_bytes)
    : archive_(Open(bytes), zip_discard), bytes_left_(max_bytes) {
  const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive_.get(), index, 0);
    // Of several entries with the same key, the first one is kept.
    if (name) indexes_.try_emplace(KeyOf(name), index);
  }
}

std::optional<std::string> TZipReader::Read(std::string_view name) {
  const auto found = indexes_.find(KeyOf(name));
  if (found == indexes_.end()) return std::nullopt;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen_index(archive_.get(), found->second, 0), zip_fclose);
  if (!file) ThrowDamaged();

  std::string bytes;
  std::array<char, 16 * 1024> buffer;
  while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
    if (count < 0) ThrowDamaged();
    const auto size = static_cast<std::size_t>(count);
    // Checked against the bytes that really come out, and before they are stored, so `bytes_left_`
    // cannot wrap below zero.
    if (size > bytes_left_) throw EReadError("The file is too large when unpacked");
    bytes_left_ -= size;
    bytes.append(buffer.data(), size);
  }
  return bytes;
}

}  // namespace quillmark
