#pragma once

#include <memory>

#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

// The classes that can be created by name: what stored documents and data-query prefixes may ask
// for. Safe to use from any thread.

using TClassFactory = std::unique_ptr<TPersistent> (*)(std::u16string_view argument);

void RegisterClass(std::string_view name, TClassFactory factory);
void UnRegisterClass(std::string_view name);
/// Null when no class has the name. Names compare without regard to case.
TClassFactory FindClass(std::string_view name);

/// Registers a class under its own name. If it is constructed from a text, it gets the argument.
template <std::derived_from<TPersistent> T>
void RegisterClass() {
  RegisterClass(ClassNameOf(typeid(T)),
                []([[maybe_unused]] std::u16string_view argument) -> std::unique_ptr<TPersistent> {
                  if constexpr (std::is_constructible_v<T, std::u16string_view>) {
                    return std::make_unique<T>(argument);
                  } else {
                    return std::make_unique<T>();
                  }
                });
}

template <std::derived_from<TPersistent> T>
void UnRegisterClass() {
  UnRegisterClass(ClassNameOf(typeid(T)));
}

/// Null when the name is not registered, or not that of a `Base`.
template <std::derived_from<TPersistent> Base>
std::unique_ptr<Base> CreateByClassName(std::string_view name, std::u16string_view argument = {}) {
  const TClassFactory factory = FindClass(name);
  if (!factory) return nullptr;
  std::unique_ptr<TPersistent> object = factory(argument);
  if (!dynamic_cast<Base*>(object.get())) return nullptr;
  return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
}

}  // namespace quillmark
