#pragma once

#include <atomic>
#include <vector>

#include "quillmark/platform/runtime/collection.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// How a cell refers to a visualizer or a color changer of its table. Those in use are positive.
using TKXValueVisualizerId = int;
inline constexpr TKXValueVisualizerId kNoVisualizerId = -1;

/// What visualizers and color changers share: the text that gives a cell its value, the range that
/// values are measured against, and an identifier.
class TKXReportCustomValueVisualizerBase : public TCollectionItem {
 public:
  TKXUnicodeString Name;  ///< For those who edit the template.
  Variant MinValue = Null;
  Variant MaxValue = Null;
  bool AutoMinValue = true;      ///< `MinValue` follows the lowest value that arrives.
  bool AutoMaxValue = true;      ///< `MaxValue` follows the highest.
  TKXUnicodeString ValueString;  ///< Written as inside a field, without the braces.

  /// Drawn at random on first use, and unique in the collection.
  TKXValueVisualizerId GetId() const {
    const TKXValueVisualizerId id = id_.load(std::memory_order_relaxed);
    return id > 0 ? id : DrawId();
  }
  void AssignIdFrom(const TKXReportCustomValueVisualizerBase& source) { id_ = source.GetId(); }

  /// Widens the automatic ends of the range to include the value, if it has one and is finite.
  /// Values are ordered as `GetFloat` reads them, so the text "9" lies below "10".
  void ProcessValue(const Variant& value);

  /// A value that is not Null, as a number. A text that is no number gives 0.
  static double GetFloat(const Variant& value);

  /// Copies all but the identifier; from an item of another class, what their common base has.
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  struct TRangeDefaults {
    Variant Min = Null;
    Variant Max = Null;
    bool Auto = true;
  };
  /// The range of a new item, which is not stored.
  virtual TRangeDefaults GetDefaultRange() const { return {}; }

  /// Copies the properties that `Class`, a base of this object, lists. False if the source is none.
  template <typename Class>
  bool AssignAs(const TPersistent& source) {
    // Listing properties for a saving filer changes nothing.
    auto* other = const_cast<Class*>(dynamic_cast<const Class*>(&source));
    if (!other) return false;
    const auto list_of = [](Class* item) {
      return [item](TFiler& filer) { item->Class::DefineProperties(filer); };
    };
    TFiler::Load(list_of(static_cast<Class*>(this)),
                 TFiler::Save(list_of(other), TFiler::Purpose::kCopy), TFiler::Purpose::kCopy);
    return true;
  }

 private:
  TKXValueVisualizerId DrawId() const;
  bool IsIdTaken(TKXValueVisualizerId id) const;

  // Atomic because several threads may copy or save one template.
  mutable std::atomic<TKXValueVisualizerId> id_ = kNoVisualizerId;
};

/// The visualizers or the color changers of a report table, found by identifier.
class TKXReportCustomValueVisualizerCollection : public TCollection {
 public:
  using TCollection::TCollection;

  std::vector<TKXValueVisualizerId> ForbiddenIds;  ///< Never given to an item.

  /// The index of the first item with that identifier, or -1.
  int FindById(TKXValueVisualizerId id) const;

  /// As `Assign`, but the copies keep their originals' identifiers, so cells still find them.
  void AssignWithId(const TKXReportCustomValueVisualizerCollection& source);
};

/// Such a collection with the type of its items.
template <typename Item>
class TKXReportVisualizerCollectionOf
    : public TOwnedCollection<Item, TKXReportCustomValueVisualizerCollection> {
 public:
  using TOwnedCollection<Item, TKXReportCustomValueVisualizerCollection>::TOwnedCollection;

  /// Null when no item has the identifier.
  const Item* FindItemById(TKXValueVisualizerId id) const {
    const int index = this->FindById(id);
    return index < 0 ? nullptr : &(*this)[index];
  }
  Item* FindItemById(TKXValueVisualizerId id) {
    return const_cast<Item*>(std::as_const(*this).FindItemById(id));
  }
};

}  // namespace quillmark
