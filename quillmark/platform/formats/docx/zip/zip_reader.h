#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct zip;

namespace quillmark {

/// A zip file in memory, which must outlive it. Damage throws `EReadError`.
class TZipReader {
 public:
  /// All that is read from it may unpack to `max_bytes`, whatever sizes the file claims.
  TZipReader(std::string_view bytes, std::size_t max_bytes);

  /// Nothing when there is no entry of that name, in any case.
  std::optional<std::string> Read(std::string_view name);

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  std::unordered_map<std::u16string, std::uint64_t> indexes_;  // By name in lower case.
  std::size_t bytes_left_;
};

}  // namespace quillmark
