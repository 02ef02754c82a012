#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/shared_value.h"

namespace quillmark {

/// Throws `EKanthexError` beyond `kMaxStyleCount`.
void CheckStyleCount(int count);

/// Numbered styles of one kind. A style is a value: it is replaced, never edited, so snapshots and
/// copies of the list share it, and a reference to it outlives later additions.
template <typename Style>
class TKXStyleList {
 public:
  using Shared = std::shared_ptr<const Style>;

  int Count() const { return static_cast<int>(content_->styles.size()); }
  const Style& operator[](int number) const { return *Share(number); }

  const Shared& Share(int number) const {
    CheckIndex(number, Count());
    return content_->styles[number];
  }

  /// The lowest number of an equal style, or -1.
  int Find(const Style& style) const {
    const auto found = content_->numbers.find(&style);
    return found == content_->numbers.end() ? -1 : found->second;
  }

  /// The number of an equal style, which is added if there is none.
  int FindOrAdd(const Style& style) {
    const int number = Find(style);
    return number >= 0 ? number : Add(style);
  }

  int Add(const Style& style) { return AddShared(std::make_shared<const Style>(style)); }

  int AddShared(Shared style) {
    const int number = Count();
    CheckStyleCount(number + 1);
    Content& content = content_.Edit();
    content.styles.push_back(std::move(style));
    content.numbers.try_emplace(content.styles.back().get(), number);
    return number;
  }

  /// Calls `edit(Style&)` on a copy of one style, which then takes its place.
  template <typename Edit>
  void Modify(int number, const Edit& edit) {
    CheckIndex(number, Count());
    ModifyRange(number, number + 1, edit);
  }

  template <typename Edit>
  void ModifyAll(const Edit& edit) {
    ModifyRange(0, Count(), edit);
  }

 private:
  struct ByValue {
    std::size_t operator()(const Style* style) const { return style->Hash(); }
    bool operator()(const Style* a, const Style* b) const { return *a == *b; }
  };

  struct Content {
    std::vector<Shared> styles;
    std::unordered_map<const Style*, int, ByValue, ByValue> numbers;
  };

  template <typename Edit>
  void ModifyRange(int first, int end, const Edit& edit) {
    TKXStyleList modified;
    for (int number = 0; number < Count(); ++number) {
      if (number < first || number >= end) {
        modified.AddShared(Share(number));
        continue;
      }
      Style style = (*this)[number];
      edit(style);
      modified.Add(style);
    }
    *this = std::move(modified);
  }

  TSharedValue<Content> content_;
};

}  // namespace quillmark
