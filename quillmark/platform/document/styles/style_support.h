/*
 * Gives style structs a combined hash and a way to file vectors of nested structs.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

template <typename... Values>
std::size_t HashOf(const Values&... values) {
  constexpr std::size_t kMultiplier = 0x100000001B3;
  // Multiplying before each addition makes order count: hashes a and b give a * kMultiplier + b.
  std::size_t hash = 0;
  ((hash = hash * kMultiplier + std::hash<Values>()(values)), ...);
  return hash;
}

/// Lists a vector of structs as "TabCount", "Tab1", "Tab2" and so on.
template <typename Element>
void DefineElements(TFiler& filer, const std::string& name, std::vector<Element>& elements,
                    int max_count) {
  filer.Accessor(name + "Count", static_cast<int>(elements.size()), 0, [&](int count) {
    // Checked before `resize`, where -1 would turn into a huge unsigned size.
    if (count < 0 || count > max_count) TFiler::ThrowInvalidValue(name + "Count");
    elements.resize(count);
  });
  // Runs over the size that the accessor's callback may just have set.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    filer.Group(name + std::to_string(i + 1),
                [&](TFiler& group) { elements[i].DefineProperties(group); });
  }
}

}  // namespace quillmark
