#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "quillmark/platform/document/styles/symbol_fonts.h"

namespace quillmark {

/// Their usual bullets are such characters, of fonts that other machines lack. This is the same
/// bullet in any font; nothing for any other text.
inline std::optional<char16_t> PortableBullet(std::u16string_view text) {
  constexpr std::pair<char16_t, char16_t> kBullets[] = {
      {0xF0B7, u'•'}, {0xF0A7, u'▪'}, {0xF06C, u'●'}, {0xF06E, u'■'},
      {0xF076, u'❖'}, {0xF0D8, u'➢'}, {0xF0FC, u'✓'}, {0xF02D, u'–'}};
  for (const auto& [symbol, bullet] : kBullets) {
    if (text.size() == 1 && text[0] == symbol) return bullet;
  }
  return std::nullopt;
}

}  // namespace quillmark
