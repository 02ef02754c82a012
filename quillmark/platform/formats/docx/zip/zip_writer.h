#pragma once

#include <vector>

#include "quillmark/platform/formats/docx/zip/deflate_stream.h"

struct zip;
struct zip_source;

namespace quillmark {

/// Makes a zip file whose bytes depend on nothing but its entries. Failures throw `EWriteError`.
class TZipWriter {
 public:
  TZipWriter();
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;
  ~TZipWriter();

  void Add(const std::string& name, TDeflatedData data);
  /// Uncompressed. The bytes must last until `Finish`.
  void AddStored(const std::string& name, std::string_view bytes);

  /// The last call. The stream need not be able to seek.
  void Finish(TStream& stream);

 private:
  class TDeflatedSource;

  std::uint64_t AddEntry(const std::string& name, zip_source* source);
  void Check(bool ok) const;

  std::vector<std::unique_ptr<TDeflatedSource>> sources_;
  std::unique_ptr<zip_source, void (*)(zip_source*)> file_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace quillmark
