#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "quillmark/platform/runtime/persistent.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

class TCollection;

/// What `DefineProperties` shows its list to. A saving filer reads each member and notes those that
/// differ from their defaults; a loading one writes those members that it has a value for.
class TFiler {
 public:
  enum class Purpose : std::uint8_t {
    kStore,    ///< Files: defaults are left out, unknown names are errors.
    kRestore,  ///< Undo: everything is kept.
    kCopy,     ///< `Assign`: everything is kept, unknown names are passed over.
  };

  static TProperties Save(const std::function<void(TFiler&)>& define, Purpose purpose);
  static void Load(const std::function<void(TFiler&)>& define, const TProperties& properties,
                   Purpose purpose);

  bool IsLoading() const { return source_ != nullptr; }
  /// Whether this is an `Assign`, which leaves out what identifies an object.
  bool IsCopying() const { return purpose_ == Purpose::kCopy; }

  // Each of these returns whether it has loaded the member.

  /// A Boolean, an integer, a float, or an enumeration with a fixed underlying type. An enumeration
  /// takes any ordinal that fits that type.
  template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  bool Property(std::string_view name, T& member, std::type_identity_t<T> default_value) {
    return Scalar(name, member, member != default_value);
  }

  /// The same, stored whatever its value.
  template <typename T>
  bool AlwaysStored(std::string_view name, T& member) {
    return Scalar(name, member, true);
  }

  /// An enumeration that refuses ordinals outside 0 to `last`.
  template <typename T>
  bool Enumeration(std::string_view name, T& member, T default_value, T last) {
    T value = member;
    if (!Property(name, value, default_value)) return false;
    if (value < T{} || value > last) ThrowInvalidValue(name);
    member = value;
    return true;
  }

  /// A property behind a getter and a setter: `filer.Accessor("Percent", Percent(), 50, setter)`.
  template <typename T, std::invocable<T> Setter>
  void Accessor(std::string_view name, T value, std::type_identity_t<T> default_value,
                const Setter& set) {
    if (Property(name, value, default_value)) set(std::move(value));
  }

  bool Property(std::string_view name, TKXUnicodeString& member,
                std::u16string_view default_value = {});
  /// Stored when it is assigned, or when it differs from the given default.
  bool Property(std::string_view name, Variant& member, const Variant& default_value = {});
  /// Stored when it has lines.
  bool Property(std::string_view name, TStringList& member);
  /// Stored when it has items. Loading replaces all of them.
  bool Property(std::string_view name, TCollection& member);
  /// An owned object; always stored.
  bool Object(std::string_view name, TPersistent& member);
  /// An owned struct, with the function that lists its properties; stored when any of them is.
  bool Group(std::string_view name, const std::function<void(TFiler&)>& define);

  /// An ARGB color. It is stored as "#RRGGBB" or "none" when it is not the default, followed by its
  /// alpha byte as name + "Opacity", or as `opacity_name`, when it is translucent.
  bool Color(std::string_view name, std::uint32_t& member, std::uint32_t default_value,
             std::string_view opacity_name = {});

  [[noreturn]] static void ThrowInvalidValue(std::string_view name);

 private:
  TFiler(const TProperties* source, Purpose purpose);

  template <typename T>
  bool Scalar(std::string_view name, T& member, bool stored) {
    if constexpr (std::is_enum_v<T>) {
      auto ordinal = static_cast<std::underlying_type_t<T>>(member);
      if (!Scalar(name, ordinal, stored)) return false;
      member = static_cast<T>(ordinal);
      return true;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      std::int64_t wide = member;
      if (!Exchange(name, wide, stored)) return false;
      if (!std::in_range<T>(wide)) ThrowInvalidValue(name);
      member = static_cast<T>(wide);
      return true;
    } else {
      return Exchange(name, member, stored);
    }
  }

  bool Exchange(std::string_view name, bool& member, bool stored);
  bool Exchange(std::string_view name, std::int64_t& member, bool stored);
  bool Exchange(std::string_view name, float& member, bool stored);
  bool Exchange(std::string_view name, double& member, bool stored);

  /// Whether a property is to be saved, given whether it differs from its default.
  bool ShouldSave(bool differs) const;
  TProperty& Add(std::string_view name);
  /// What there is to load under that name; null while saving.
  const TProperty* Find(std::string_view name);
  /// The same for a single value, which must pass the test.
  const Variant* FindValue(std::string_view name, bool (Variant::*is_valid)() const);
  const TProperties* FindChildren(std::string_view name);

  const TProperties* source_;  // Null while saving.
  std::vector<bool> found_;    // One for each of `source_`.
  Purpose purpose_;
  TProperties saved_;
};

}  // namespace quillmark
