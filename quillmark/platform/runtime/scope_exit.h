#pragma once

#include <utility>

namespace quillmark {

/// Calls a function when the scope ends, however it ends. The function must not throw.
template <typename Function>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(Function function) : function_(std::move(function)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() { function_(); }

 private:
  Function function_;
};

/// Gives a variable another value until the scope ends.
template <typename T>
class [[nodiscard]] TScopedValue {
 public:
  TScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;
  ~TScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};

}  // namespace quillmark
