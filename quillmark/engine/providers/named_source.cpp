/*
 * Keeps the names in a provider's collection distinct without regard to case. Items ask their
 * collection, through `IsTaken`, whether another item holds a name before they take it; the
 * collection searches its items in order.
 */
#include "quillmark/engine/providers/named_source.h"

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

void TKXNamedSourceItem::SetName(std::u16string_view name) {
  // The check precedes the assignment, so a refused name leaves the old one in place.
  if (IsTaken(name)) throw EKanthexError(KXFormatW(DuplicateNameMessage(), {name}));
  name_ = name;
}

void TKXNamedSourceItem::DefineProperties(TFiler& filer) {
  TCollectionItem::DefineProperties(filer);
  // Loading goes through `SetName` too, so a stored duplicate throws.
  filer.Accessor("Name", name_, {}, [this](const TKXUnicodeString& name) { SetName(name); });
}

void TKXNamedSourceItem::AdoptNameOf(const TComponent* source) {
  if (source && name_.empty() && !IsTaken(source->Name)) name_ = source->Name;
}

TKXUnicodeString TKXNamedSourceItem::Describe(const TComponent* source) const {
  return source ? source->Name + u" (" + name_ + u')' : u"(undefined)";
}

bool TKXNamedSourceItem::IsTaken(std::u16string_view name) const {
  const auto* collection = dynamic_cast<const TKXNamedSourceCollection*>(Collection());
  // Empty names are never taken, so several items may be unnamed at once.
  if (!collection || name.empty()) return false;
  const int index = collection->IndexOfName(name);
  // An item does not clash with itself: "Orders" may be renamed to "orders".
  return index >= 0 && &collection->ItemAt(index) != this;
}

int TKXNamedSourceCollection::IndexOfName(std::u16string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(NamedItem(i).Name(), name)) return i;
  }
  return -1;
}

TStringList TKXNamedSourceCollection::Names() const {
  TStringList names;
  for (int i = 0; i < Count(); ++i) names.Add(NamedItem(i).Name());
  return names;
}

void TKXNamedSourceCollection::NameLastItem(std::u16string_view name) {
  try {
    NamedItem(Count() - 1).SetName(name);
  } catch (...) {
    // The item that could not be named is dropped before the exception goes on, so no nameless
    // leftover stays in the collection.
    Delete(Count() - 1);
    throw;
  }
}

}  // namespace quillmark
