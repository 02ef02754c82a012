/*
 * Lists the properties that items of all kinds share with a filer.
 */
#include "quillmark/platform/document/items/item.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

void TCustomKXItemInfo::DefineProperties(TFiler& filer) {
  // A bit-field cannot bind to a non-const reference, so Hidden goes through a copy and a setter.
  filer.Accessor("Hidden", bool{Hidden}, false, [&](bool hidden) { Hidden = hidden; });
  // The filer works on a copy, and Edit is called only when a string changed, so writing leaves
  // the shared value alone.
  TKXItemStrings strings = *Strings;
  filer.Property("Hint", strings.Hint);
  filer.Property("LinkTarget", strings.LinkTarget);
  filer.Property("Bookmark", strings.Bookmark);
  if (strings != *Strings) Strings.Edit() = std::move(strings);
}

}  // namespace quillmark
