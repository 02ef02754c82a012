#pragma once

#include <string_view>
#include <vector>

#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

class TFiler;

/// An object that lists its stored properties once, in `DefineProperties`. That list drives saving,
/// loading, copying and setting by name.
class TPersistent : public TObject {
 public:
  /// Copies the listed properties from an object of the same class. Any other source throws
  /// `EConvertError`, unless a class overrides this to take more.
  virtual void Assign(const TPersistent& source);

  /// Overrides call their base's first. Changes nothing unless the filer is loading.
  virtual void DefineProperties(TFiler& /*filer*/) {}
};

/// One stored property: a value, the lines of a string list, or the properties of an object. A
/// collection's children are its items, each named after its class.
struct TProperty {
  std::string Name;
  std::vector<Variant> Values;
  std::vector<TProperty> Children;

  bool operator==(const TProperty&) const = default;
};

using TProperties = std::vector<TProperty>;

/// The properties that differ from their defaults.
TProperties SaveProperties(const TPersistent& object);

/// All properties, so that loading them restores the object whatever has happened to it since.
TProperties SaveAllProperties(const TPersistent& object);

/// Sets the given properties and leaves the others alone. An unknown name, an unknown class or a
/// value of the wrong type throws `EReadError`.
void LoadProperties(TPersistent& object, const TProperties& properties);

/// Sets one property by name; fails as `LoadProperties` does. A color takes an integer, 0xAARRGGBB.
void SetProperty(TPersistent& object, std::string_view name, const Variant& value);

/// Copies the properties that both objects list, whatever their classes.
void CopyProperties(const TPersistent& source, TPersistent& target);

}  // namespace quillmark
