#pragma once

#include <memory>
#include <vector>

#include "quillmark/platform/runtime/class_registry.h"
#include "quillmark/platform/runtime/persistent.h"

namespace quillmark {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  TCollectionItem() = default;
  TCollectionItem(const TCollectionItem&) = delete;
  TCollectionItem& operator=(const TCollectionItem&) = delete;

  /// Null until the item is added to one. Still set while the item is being destroyed.
  TCollection* Collection() const { return collection_; }
  /// -1 outside a collection.
  int Index() const;

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

/// Owns items that know their collection, and through it its owner. Items never move in memory.
/// This is the untyped side, for filers; use `TOwnedCollection`.
class TCollection : public TPersistent {
 public:
  explicit TCollection(TPersistent* owner = nullptr) : owner_(owner) {}
  TCollection(const TCollection&) = delete;
  TCollection& operator=(const TCollection&) = delete;
  ~TCollection() override;

  TPersistent* Owner() const { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  void Delete(int index);
  void Clear();
  /// Gives an item another index; those in between close up.
  void Move(int from, int to);

  /// Replaces the items by copies of another collection's, each of its original's class.
  void Assign(const TPersistent& source) override;
  /// For a collection that is saved by itself. As a member, it is a `TFiler::Property`.
  void DefineProperties(TFiler& filer) override;

  /// Throws `EListError` for an index out of range.
  TCollectionItem& ItemAt(int index) const;
  /// Adds a new item of that class; throws `EReadError` when the collection cannot hold one.
  TCollectionItem& AddByClassName(std::string_view class_name);

 protected:
  /// Null when the collection cannot hold that class.
  virtual std::unique_ptr<TCollectionItem> CreateItem(std::string_view class_name) const = 0;
  TCollectionItem& Adopt(std::unique_ptr<TCollectionItem> item);

 private:
  TPersistent* owner_;
  std::vector<std::unique_ptr<TCollectionItem>> items_;
};

/// A collection of `Item` and its descendants. Descendants must be in the class registry to be
/// loaded or copied. `Base` is `TCollection` or a class derived from it.
template <typename Item, typename Base = TCollection>
class TOwnedCollection : public Base {
 public:
  template <typename T>
  struct Iterator {
    const TCollection* collection;
    int index;

    T& operator*() const { return static_cast<T&>(collection->ItemAt(index)); }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  using Base::Base;

  /// Adds a new item at the end: `rules.Add()`, `visualizers.Add<TKXReportBarVisualizer>()`.
  template <std::derived_from<Item> T = Item>
  T& Add() {
    return Add(std::make_unique<T>());
  }
  template <std::derived_from<Item> T>
  T& Add(std::unique_ptr<T> item) {
    return static_cast<T&>(this->Adopt(std::move(item)));
  }

  Item& Items(int index) { return static_cast<Item&>(this->ItemAt(index)); }
  const Item& Items(int index) const { return static_cast<Item&>(this->ItemAt(index)); }
  Item& operator[](int index) { return Items(index); }
  const Item& operator[](int index) const { return Items(index); }
  Iterator<Item> begin() { return {this, 0}; }
  Iterator<Item> end() { return {this, this->Count()}; }
  Iterator<const Item> begin() const { return {this, 0}; }
  Iterator<const Item> end() const { return {this, this->Count()}; }

 protected:
  std::unique_ptr<TCollectionItem> CreateItem(std::string_view class_name) const override {
    if constexpr (std::is_default_constructible_v<Item>) {
      if (class_name == ClassNameOf(typeid(Item))) return std::make_unique<Item>();
    }
    return CreateByClassName<Item>(class_name);
  }
};

}  // namespace quillmark
