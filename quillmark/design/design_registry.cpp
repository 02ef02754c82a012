/*
 * Answers the registry's two lookups: which palette entries suit a form, by testing their samples
 * against the groups, and which editor serves a property type, by its registered name.
 */
#include "quillmark/design/design_registry.h"

#include <algorithm>

namespace quillmark {

std::vector<const TPaletteEntry*> TDesignRegistry::PaletteFor(const std::type_info& control) const {
  std::vector<const TPaletteEntry*> offered;
  for (const TPaletteEntry& entry : palette_) {
    const auto keeps_away = [&](const Group& group) {
      // Control types must match exactly: a group made for a base class of `control` still rules
      // the entry out.
      return group.Includes(*entry.Sample) && *group.Control != control;
    };
    // The pointer leads into `palette_`, so registering more components can invalidate it.
    if (std::ranges::none_of(groups_, keeps_away)) offered.push_back(&entry);
  }
  return offered;
}

std::unique_ptr<TStringProperty> TDesignRegistry::CreateEditor(std::string_view property_type,
                                                               TStringAccess access) const {
  const auto found = editors_.find(property_type);
  return found == editors_.end() ? nullptr : found->second(std::move(access));
}

}  // namespace quillmark
