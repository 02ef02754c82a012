#pragma once

#include "quillmark/platform/runtime/collection.h"
#include "quillmark/platform/runtime/component.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

/// An item of a provider's collection: a source of records, under the name that data queries use.
class TKXNamedSourceItem : public TCollectionItem {
 public:
  const TKXUnicodeString& Name() const { return name_; }
  /// Throws `EKanthexError` when another item of the collection has that name, in any case.
  void SetName(std::u16string_view name);

  /// How an editor lists the item.
  virtual TKXUnicodeString GetDisplayName() const = 0;

  void DefineProperties(TFiler& filer) override;

 protected:
  /// The message for a name that is taken, with "%s" for the name.
  virtual std::u16string_view DuplicateNameMessage() const = 0;

  /// An item without a name takes that of its source, unless another item has it.
  void AdoptNameOf(const TComponent* source);
  /// "Source (name)", or "(undefined)" without a source.
  TKXUnicodeString Describe(const TComponent* source) const;

 private:
  bool IsTaken(std::u16string_view name) const;

  TKXUnicodeString name_;
};

class TKXNamedSourceCollection : public TCollection {
 public:
  using TCollection::TCollection;

  /// The first item of that name, in any case; -1 when there is none.
  int IndexOfName(std::u16string_view name) const;
  TStringList Names() const;

 protected:
  /// Names the last item, and removes it when that throws.
  void NameLastItem(std::u16string_view name);

 private:
  TKXNamedSourceItem& NamedItem(int index) const {
    return static_cast<TKXNamedSourceItem&>(ItemAt(index));
  }
};

}  // namespace quillmark
