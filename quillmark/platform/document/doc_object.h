#pragma once

#include <utility>

#include "quillmark/platform/runtime/collection.h"

namespace quillmark {

/// Settings that are stored with a document without being part of its text. Descendants must be in
/// the class registry.
class TKXDocObject : public TCollectionItem {
 protected:
  TKXDocObject() = default;
};

class TKXDocObjects final : public TOwnedCollection<TKXDocObject> {
 public:
  /// The first object of the class, or null.
  template <std::derived_from<TKXDocObject> T>
  T* Find() {
    return const_cast<T*>(std::as_const(*this).Find<T>());
  }
  template <std::derived_from<TKXDocObject> T>
  const T* Find() const {
    for (const TKXDocObject& object : *this) {
      if (const auto* found = dynamic_cast<const T*>(&object)) return found;
    }
    return nullptr;
  }
};

}  // namespace quillmark
