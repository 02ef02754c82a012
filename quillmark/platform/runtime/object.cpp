/*
 * Turns a `type_info` into an unqualified class name by demangling it and cutting the namespace.
 */
#include "quillmark/platform/runtime/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace quillmark {

std::string ClassNameOf(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  // Searching back from the first `<` keeps scopes inside template arguments out of the cut.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace quillmark
