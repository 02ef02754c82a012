#pragma once

#include <initializer_list>
#include <memory>

#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// Lines of text, which may have the form name=value and may each own an object. Searches ignore
/// case; an index out of range throws `EListError`.
class TStringList : public TObject {
 public:
  TStringList() = default;
  TStringList(std::initializer_list<std::u16string_view> lines);
  /// A copy has the lines but none of the objects; a move takes both.
  TStringList(const TStringList& other);
  TStringList& operator=(const TStringList& other);
  TStringList(TStringList&&) noexcept = default;
  TStringList& operator=(TStringList&&) noexcept = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  bool IsEmpty() const { return lines_.empty(); }
  const TKXUnicodeString& operator[](int index) const;
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

  /// Returns the new line's index.
  int Add(std::u16string_view line, std::unique_ptr<TObject> object = nullptr);
  /// Replaces a line and keeps its object.
  void Put(int index, std::u16string_view line);
  void Delete(int index);
  void Clear();

  /// -1 when there is no such line.
  int IndexOf(std::u16string_view line) const;
  int IndexOfName(std::u16string_view name) const;

  /// What stands before and after a line's first "="; both are empty without one.
  std::u16string_view Name(int index) const;
  std::u16string_view ValueFromIndex(int index) const;
  /// Empty when no line has the name.
  std::u16string_view Value(std::u16string_view name) const;
  /// Replaces the line of that name, or adds one. Returns its index.
  int SetValue(std::u16string_view name, std::u16string_view value);

  TObject* Object(int index) const;
  std::unique_ptr<TObject> ReleaseObject(int index);

  /// All lines, each followed by CR LF.
  TKXUnicodeString Text() const;
  void SetText(std::u16string_view text);

  /// Compares the lines only.
  bool operator==(const TStringList& other) const { return lines_ == other.lines_; }

 private:
  std::vector<TKXUnicodeString> lines_;
  std::vector<std::unique_ptr<TObject>> objects_;  // One for each line.
};

using TStrings = TStringList;
using TKXStringList = TStringList;

}  // namespace quillmark
