#pragma once

#include <memory>

#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

/// An object that an application owns and that other components refer to without owning it.
class TComponent : public TPersistent {
 public:
  TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TKXUnicodeString Name;

 private:
  template <typename>
  friend class TComponentRef;

  std::shared_ptr<const bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to a component with free notification: it is null once the component is destroyed.
template <typename T>
class TComponentRef {
 public:
  TComponentRef() = default;
  TComponentRef(std::nullptr_t) {}
  TComponentRef(T* component) : component_(component) {
    if (component) alive_ = static_cast<const TComponent*>(component)->alive_;
  }

  T* Get() const { return alive_.expired() ? nullptr : component_; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }

 private:
  T* component_ = nullptr;
  std::weak_ptr<const bool> alive_;
};

}  // namespace quillmark
