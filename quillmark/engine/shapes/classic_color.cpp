/*
 * Converts between alpha colors and the stored classic form by swapping the red and blue bytes;
 * system colors are looked up in a fixed table.
 */
#include "quillmark/engine/shapes/classic_color.h"

#include <iterator>

namespace quillmark {
namespace {

constexpr std::uint32_t kClassicNone = 0x1FFFFFFF;
constexpr std::uint32_t kFirstSystemColor = 0xFF000000;

// Five to a line. Number 25 is no system color.
constexpr TAlphaColor kSystemColors[] = {
    0xFFD3D3D3, kBlack,     0xFF87CEEB, 0xFFB0C4DE, 0xFFDCDCDC,  //
    kWhite,     0xFF696969, kBlack,     kBlack,     kBlack,      //
    0xFFD3D3D3, kWhite,     0xFFA9A9A9, 0xFF0078FF, kWhite,      //
    0xFFD3D3D3, 0xFFA9A9A9, 0xFF696969, kBlack,     kBlack,      //
    0xFFF5F5F5, 0xFF696969, 0xFFDCDCDC, kBlack,     0xFFFFFFE0,  //
    kNoColor,   0xFF1E90FF, 0xFFADD8E6, 0xFFB0E0E6, 0xFF0078FF,  //
    0xFFDCDCDC,
};

constexpr TAlphaColor SwapRedAndBlue(TAlphaColor color, int alpha) {
  return MakeColor(BlueOf(color), GreenOf(color), RedOf(color), alpha);
}

}  // namespace

std::uint32_t ToClassicColor(TAlphaColor color) {
  // Opaque orange 0xFFFF8000 becomes 0x000080FF. Alpha is lost, so a translucent color comes back
  // opaque.
  return color == kNoColor ? kClassicNone : SwapRedAndBlue(color, 0);
}

TAlphaColor FromClassicColor(std::uint32_t classic) {
  // Tested first, as the swap below would turn this value into opaque white.
  if (classic == kClassicNone) return kNoColor;
  // Unsigned subtraction wraps for ordinary colors: 0x000000FF gives 0x010000FF, far beyond the
  // table, while 0xFF000005 gives entry 5, white.
  const std::uint32_t number = classic - kFirstSystemColor;
  if (number < std::size(kSystemColors) && kSystemColors[number] != kNoColor) {
    return kSystemColors[number];
  }
  return SwapRedAndBlue(classic, 0xFF);
}

}  // namespace quillmark
