#pragma once

#include "quillmark/design/design_registry.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

/// A base for editors that offer a sorted list of values.
class TKXReportStringProperty : public TStringProperty {
 public:
  using TStringProperty::TStringProperty;

  TPropertyAttributes GetAttributes() const override;
  void GetValues(const TGetStrProc& proc) const override;

 protected:
  virtual void GetValueList(TStrings& list) const = 0;
};

/// Offers the languages in the order of their registration.
class TKXALanguageProperty final : public TStringProperty {
 public:
  using TStringProperty::TStringProperty;

  TPropertyAttributes GetAttributes() const override;
  void GetValues(const TGetStrProc& proc) const override;
};

/// The palette pages of the library's components; the shape goes to "Kanthex Misc".
inline constexpr std::u16string_view QuillmarkPropertyPageName = u"Quillmark";
inline constexpr std::u16string_view QuillmarkPropertyDataPageName = u"Quillmark Data";

/// Registers the library's components and editors.
void Register(TDesignRegistry& registry);

}  // namespace quillmark
