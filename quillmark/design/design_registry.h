#pragma once

#include <map>
#include <memory>
#include <vector>

#include "quillmark/design/property_editor.h"
#include "quillmark/platform/runtime/component.h"

namespace quillmark {

/// A component on a page of the palette.
struct TPaletteEntry {
  TKXUnicodeString Page;
  /// An instance with the class's defaults, which tells its name, ancestors and icon.
  std::unique_ptr<const TComponent> Sample;
};

/// What a library offers to form designers, whichever presents it: components on palette pages, the
/// kind of form that they suit, and property editors.
class TDesignRegistry {
 public:
  /// Keeps `Class` and its descendants to the forms that are made of `Control`s.
  template <std::derived_from<TComponent> Class, std::derived_from<TComponent> Control>
  void GroupDescendentsWith() {
    const auto includes = [](const TComponent& component) {
      return dynamic_cast<const Class*>(&component) != nullptr;
    };
    groups_.push_back({includes, &typeid(Control)});
  }

  template <std::derived_from<TComponent>... Classes>
  void RegisterComponents(std::u16string_view page) {
    (palette_.push_back({TKXUnicodeString(page), std::make_unique<Classes>()}), ...);
  }

  /// For every property of that type, whatever its name and its component.
  template <std::derived_from<TStringProperty> Editor>
  void RegisterPropertyEditor(std::string_view property_type) {
    editors_[std::string(property_type)] = [](TStringAccess access) {
      return std::make_unique<Editor>(std::move(access));
    };
  }

  /// The palette for forms of those controls, in the order of registration. A component that is in
  /// no group suits every form.
  std::vector<const TPaletteEntry*> PaletteFor(const std::type_info& control) const;

  /// Null when the type has no editor.
  std::unique_ptr<TStringProperty> CreateEditor(std::string_view property_type,
                                                TStringAccess access) const;

 private:
  struct Group {
    bool (*Includes)(const TComponent& component);
    const std::type_info* Control;
  };
  using EditorClass = std::function<std::unique_ptr<TStringProperty>(TStringAccess)>;

  std::vector<Group> groups_;
  std::vector<TPaletteEntry> palette_;
  std::map<std::string, EditorClass, std::less<>> editors_;
};

}  // namespace quillmark
