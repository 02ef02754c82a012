#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "quillmark/platform/data/field_data.h"
#include "quillmark/platform/runtime/object.h"

namespace quillmark {

/// A date-time of which only the day counts.
struct TDate : TDateTime {};
/// A date-time of which only the time of day counts.
struct TTime : TDateTime {};

template <typename T>
concept Character = std::same_as<T, char> || std::same_as<T, char8_t> || std::same_as<T, wchar_t> ||
                    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

/// The value of a member of one of the application's objects, with what kind of value it is.
class TValue {
 public:
  enum class Kind : std::uint8_t {
    kUnknown,
    kText,
    kInteger,
    kFloat,
    kBoolean,
    kDateTime,
    kDate,
    kTime,
    kBlob,
    kObject,
  };

  TValue() = default;

  /// An enumeration becomes its ordinal, and a character a text.
  template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  TValue(T value) : TValue(FromScalar(value)) {}

  /// 8-bit text is UTF-8.
  template <typename T>
    requires std::convertible_to<const T&, std::string_view> ||
             std::convertible_to<const T&, std::u16string_view>
  TValue(const T& text) : kind_(Kind::kText) {
    if constexpr (std::is_pointer_v<T>) {
      if (!text) return;
    }
    if constexpr (std::convertible_to<const T&, std::string_view>) {
      scalar_ = FromUtf8(text);
    } else {
      scalar_ = std::u16string_view(text);
    }
  }

  TValue(TDateTime value) : TValue(Kind::kDateTime, value) {}
  TValue(TDate value) : TValue(Kind::kDate, TDateTime(value)) {}
  TValue(TTime value) : TValue(Kind::kTime, TDateTime(value)) {}
  TValue(TBlob blob) : kind_(Kind::kBlob), blob_(std::move(blob)) {}

  /// Without a value it is empty, but still of the kind of `T`.
  template <typename T>
  TValue(const std::optional<T>& value) : TValue(value ? TValue(*value) : EmptyOf<T>()) {}
  template <typename T>
  TValue(std::optional<T>&& value) : TValue(value ? TValue(std::move(*value)) : EmptyOf<T>()) {}

  // An object that is given by reference or by plain or unique pointer stays the caller's.
  TValue(std::shared_ptr<const TObject> object)
      : kind_(Kind::kObject), object_(std::move(object)) {}
  template <std::derived_from<TObject> T>
  TValue(const T* object) : TValue(std::shared_ptr<const TObject>(std::shared_ptr<T>(), object)) {}
  template <std::derived_from<TObject> T>
  TValue(const std::shared_ptr<T>& object) : TValue(std::shared_ptr<const TObject>(object)) {}
  template <std::derived_from<TObject> T>
  TValue(const std::unique_ptr<T>& object) : TValue(object.get()) {}
  template <std::derived_from<TObject> T>
  TValue(std::unique_ptr<T>&& object) : TValue(std::shared_ptr<const TObject>(std::move(object))) {}
  template <std::derived_from<TObject> T>
  TValue(const T& object) : TValue(&object) {}
  template <std::derived_from<TObject> T>
  TValue(T&& object)  // NOLINT(bugprone-forwarding-reference-overload): takes only objects.
      : TValue(std::make_shared<T>(std::forward<T>(object))) {}

  /// No value, in a place where values of that kind belong.
  static TValue Empty(Kind kind) { return {kind, {}}; }

  Kind GetKind() const { return kind_; }
  bool IsEmpty() const { return scalar_.IsClear() && !object_ && !blob_; }

  /// A string list gives its lines and a blob its bytes read as text; other objects give nothing.
  TKXUnicodeString ToString() const;

  // An empty value gives 0 or false. One of an unsuitable kind throws `EInvalidCast`.
  std::int64_t AsInt64() const;  ///< Of an integer or a Boolean.
  double AsExtended() const;     ///< Of a number, a date or a time.
  bool AsBoolean() const;

  /// Null for any other kind.
  const TObject* AsObject() const { return object_.get(); }
  const TBlob* AsBlob() const { return blob_ ? &*blob_ : nullptr; }

 private:
  TValue(Kind kind, Variant scalar) : kind_(kind), scalar_(std::move(scalar)) {}

  template <typename T>
  static TValue FromScalar(T value) {
    if constexpr (std::is_enum_v<T>) {
      return FromScalar(+static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::same_as<T, bool>) {
      return {Kind::kBoolean, value};
    } else if constexpr (Character<T>) {
      return FromCharacter(static_cast<std::make_unsigned_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      if (!std::in_range<std::int64_t>(value)) return {Kind::kFloat, static_cast<double>(value)};
      return {Kind::kInteger, static_cast<std::int64_t>(value)};
    } else {
      return {Kind::kFloat, static_cast<double>(value)};
    }
  }

  template <typename T>
  static TValue EmptyOf() {
    if constexpr (std::derived_from<T, TObject>) {
      return Empty(Kind::kObject);
    } else {
      return Empty(TValue(T()).GetKind());
    }
  }

  static TValue FromCharacter(char32_t character);
  void Require(bool suitable, const char* wanted) const;

  Kind kind_ = Kind::kUnknown;
  Variant scalar_;
  std::shared_ptr<const TObject> object_;
  std::optional<TBlob> blob_;
};

}  // namespace quillmark
