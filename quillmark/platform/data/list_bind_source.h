#pragma once

#include <functional>
#include <iterator>
#include <vector>

#include "quillmark/platform/data/bind_source.h"

namespace quillmark {

/// An adapter over a vector, array, deque or span of structs, or of pointers to them. The container
/// must outlive the adapter, and may change between runs.
///
///     TListBindSourceAdapter adapter(people);
///     adapter.Bind(u"Name", &Person::name).Bind(u"Adult", [](auto& p) { return p.age >= 18; });
template <typename Container>
class TListBindSourceAdapter : public TBindSourceAdapter {
 public:
  using Item = std::iter_value_t<decltype(std::begin(std::declval<const Container&>()))>;

  explicit TListBindSourceAdapter(const Container& items) : items_(items) {}
  explicit TListBindSourceAdapter(const Container&& items) = delete;

  /// Adds a member. `read` is a pointer to a data member or to a const method, or a function of an
  /// item, and gives anything that a `TValue` can be made of.
  template <std::invocable<const Item&> Reader>
  TListBindSourceAdapter& Bind(std::u16string_view name, Reader read) {
    members_.push_back({TKXUnicodeString(name), std::move(read)});
    return *this;
  }

  int ItemCount() const override { return static_cast<int>(std::size(items_)); }
  int MemberCount() const override { return static_cast<int>(members_.size()); }

 protected:
  TKXUnicodeString MemberName(int member) const override { return members_[member].Name; }
  TValue ReadMember(int item, int member) const override {
    return members_[member].Read(std::begin(items_)[item]);
  }

 private:
  struct Member {
    TKXUnicodeString Name;
    std::function<TValue(const Item&)> Read;
  };

  const Container& items_;
  std::vector<Member> members_;
};

}  // namespace quillmark
