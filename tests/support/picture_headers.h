#pragma once

#include <cstdint>
#include <string>

namespace quillmark {

/// A PNG file that claims any size and holds a few bytes of pixel data, which is enough for
/// everything that reads only the header. Its sums are sound.
inline std::string PngOfSize(std::uint32_t width, std::uint32_t height) {
  const auto big_endian = [](std::uint32_t number) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift);
    return bytes;
  };
  const auto chunk = [&](const std::string& type_and_data) {
    std::uint32_t crc = ~0U;
    for (const unsigned char byte : type_and_data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320U & -(crc & 1));
    }
    return big_endian(static_cast<std::uint32_t>(type_and_data.size() - 4)) + type_and_data +
           big_endian(~crc);
  };
  using namespace std::string_literals;
  return "\x89PNG\r\n\x1A\n"s +
         chunk("IHDR" + big_endian(width) + big_endian(height) + "\x08\0\0\0\0"s) +
         chunk("IDAT\x78\x9C\x03\0\0\0\0\x01"s) + chunk("IEND");
}

}  // namespace quillmark
