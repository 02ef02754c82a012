/*
 * Maps lower-cased class names to factory functions, with one mutex around each access. A lookup
 * returns the function itself, so it is called after the lock is released and may use the registry
 * in turn.
 */
#include "quillmark/platform/runtime/class_registry.h"

#include <mutex>
#include <unordered_map>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

struct TRegistry {
  std::mutex Mutex;
  std::unordered_map<TKXUnicodeString, TClassFactory> Factories;
};

// Made on first use, so that static objects elsewhere may register classes while they are
// constructed.
TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

TKXUnicodeString KeyOf(std::string_view name) { return KXLowerCaseW(FromUtf8(name)); }

}  // namespace

void RegisterClass(std::string_view name, TClassFactory factory) {
  const std::scoped_lock lock(Registry().Mutex);
  // A second registration of a name replaces the first.
  Registry().Factories[KeyOf(name)] = factory;
}

void UnRegisterClass(std::string_view name) {
  const std::scoped_lock lock(Registry().Mutex);
  Registry().Factories.erase(KeyOf(name));
}

TClassFactory FindClass(std::string_view name) {
  const std::scoped_lock lock(Registry().Mutex);
  const auto found = Registry().Factories.find(KeyOf(name));
  return found == Registry().Factories.end() ? nullptr : found->second;
}

}  // namespace quillmark
