/*
 * Maps negative style numbers to functions that create a new item, starting with the built-in
 * classes. Registering, unregistering and looking up work on one table under its mutex, so they
 * may run on different threads.
 */
#include "quillmark/platform/document/items/item_registry.h"

#include <map>
#include <mutex>

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {
namespace {

template <typename Item>
TKXItemPtr Create() {
  return std::make_unique<Item>();
}

struct TItemClasses {
  std::mutex Mutex;
  std::map<int, TKXItemFactory> Factories = {
      {kxsPicture, Create<TKXGraphicItemInfo>},
      {kxsListMarker, Create<TKXMarkerItemInfo>},
      {kxsTab, Create<TKXTabItemInfo>},
      {kxsTable, Create<TKXTableItemInfo>},
  };
};

TItemClasses& ItemClasses() {
  // Built on first use, so a static initializer elsewhere can register a class before this file's
  // own statics would be ready.
  static TItemClasses classes;
  return classes;
}

TKXItemFactory FindFactory(int style_no) {
  TItemClasses& classes = ItemClasses();
  const std::scoped_lock lock(classes.Mutex);
  const auto found = classes.Factories.find(style_no);
  return found == classes.Factories.end() ? nullptr : found->second;
}

}  // namespace

void RegisterKanthexItemClass(int style_no, TKXItemFactory factory) {
  if (style_no >= 0) throw EKanthexError("The style number of an item class must be negative");
  TItemClasses& classes = ItemClasses();
  const std::scoped_lock lock(classes.Mutex);
  // Registering a number again replaces its factory, even that of a built-in class.
  classes.Factories[style_no] = factory;
}

void UnregisterKanthexItemClass(int style_no) {
  TItemClasses& classes = ItemClasses();
  const std::scoped_lock lock(classes.Mutex);
  classes.Factories.erase(style_no);
}

TKXItemPtr CreateKanthexItem(int style_no) {
  // FindFactory has released the lock by the time the factory runs. The mutex is not recursive, so
  // a factory that creates other items would otherwise lock up.
  const TKXItemFactory factory = FindFactory(style_no);
  return factory ? factory() : nullptr;
}

}  // namespace quillmark
