#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

/// The plug-ins of one kind, in the order of their names. There are few of them, so a lookup scans
/// the names, which needs no lower-case copy of the one asked for.
template <typename Plugin>
class TPluginTable {
 public:
  struct TEntry {
    TKXUnicodeString Name;
    Plugin Value;
  };

  bool Add(std::u16string_view name, const Plugin& plugin) {
    const std::unique_lock lock(mutex_);
    if (const auto found = Search(name); found != entries_.end()) return found->Value == plugin;
    const auto before = [](std::u16string_view a, std::u16string_view b) {
      return AnsiCompareText(a, b) < 0;
    };
    entries_.insert(std::ranges::upper_bound(entries_, name, before, &TEntry::Name),
                    {TKXUnicodeString(name), plugin});
    return true;
  }

  bool Remove(std::u16string_view name, const Plugin& plugin) {
    const std::unique_lock lock(mutex_);
    const auto found = Search(name);
    if (found == entries_.end() || found->Value != plugin) return false;
    entries_.erase(found);
    return true;
  }

  /// `Plugin{}` when the name is not there.
  Plugin Find(std::u16string_view name) const {
    const std::shared_lock lock(mutex_);
    const auto found = Search(name);
    return found == entries_.end() ? Plugin{} : found->Value;
  }

  std::optional<TEntry> At(int index) const {
    const std::shared_lock lock(mutex_);
    if (index < 0 || index >= std::ssize(entries_)) return std::nullopt;
    return entries_[index];
  }

 private:
  auto Search(std::u16string_view name) const {
    return std::ranges::find_if(entries_,
                                [name](const TEntry& entry) { return SameText(entry.Name, name); });
  }

  mutable std::shared_mutex mutex_;
  std::vector<TEntry> entries_;
};

}  // namespace quillmark
