#pragma once

#include <bitset>
#include <cstdint>
#include <functional>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// What an editor asks of the form designer. The values are bit positions.
enum TPropertyAttribute : std::uint8_t {
  paValueList = 0,    ///< Offer the texts of `GetValues`.
  paMultiSelect = 3,  ///< The property may be set on several components at once.
  paSortList = 5,     ///< Offer them in alphabetical order.
};

using TPropertyAttributes = std::bitset<paSortList + 1>;
using TGetStrProc = std::function<void(const TKXUnicodeString& value)>;

/// The way to one string property of one component.
struct TStringAccess {
  std::function<TKXUnicodeString()> Get;
  TGetStrProc Set;
};

/// The editor of a string property.
class TStringProperty {
 public:
  explicit TStringProperty(TStringAccess access) : access_(std::move(access)) {}
  virtual ~TStringProperty() = default;

  virtual TPropertyAttributes GetAttributes() const {
    return TPropertyAttributes().set(paMultiSelect);
  }
  virtual void GetValues(const TGetStrProc& /*proc*/) const {}

  TKXUnicodeString GetValue() const { return access_.Get(); }
  /// Throws what the property's setter throws.
  void SetValue(const TKXUnicodeString& value) const { access_.Set(value); }

 private:
  TStringAccess access_;
};

}  // namespace quillmark
