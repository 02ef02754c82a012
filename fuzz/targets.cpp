/*
 * Maps target names to their functions and splits input into parts for targets that need several.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <utility>

namespace quillmark::fuzz {

TTarget* FindTarget(std::string_view name) {
  constexpr std::pair<std::string_view, TTarget*> kTargets[] = {
      {"expression", FuzzExpression},
      {"value_format", FuzzValueFormat},
      {"template", FuzzTemplate},
      {"native", FuzzNative},
      {"html", FuzzHtml},
      {"markdown", FuzzMarkdown},
      {"rtf", FuzzRtf},
      {"docx", FuzzDocX},
      {"docx_xml", FuzzDocXXml},
      {"picture", FuzzPicture},
      {"sql", FuzzSql},
  };
  for (const auto& [target_name, target] : kTargets) {
    if (target_name == name) return target;
  }
  return nullptr;
}

// The view returned points into the caller's bytes. With `,` as separator, `a,b` gives `a` and
// leaves `b`; then `b` gives `b` and leaves nothing, where the minimum keeps the prefix within the
// input.
std::string_view TakeUntil(char separator, std::string_view& input) {
  const std::string_view text = input.substr(0, input.find(separator));
  input.remove_prefix(std::min(text.size() + 1, input.size()));
  return text;
}

}  // namespace quillmark::fuzz
