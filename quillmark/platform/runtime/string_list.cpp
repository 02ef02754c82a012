/*
 * Keeps lines and their objects in two parallel vectors, which every change must keep at the same
 * length. Lookups scan from the front and return the first match, ignoring case; name lookups
 * split a line at its first "=" without storing the parts. The views returned point into the
 * stored lines, so changing or deleting a line can invalidate them.
 */
#include "quillmark/platform/runtime/string_list.h"

#include <utility>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

TStringList::TStringList(std::initializer_list<std::u16string_view> lines)
    : lines_(lines.begin(), lines.end()), objects_(lines.size()) {}

TStringList::TStringList(const TStringList& other)
    : TObject(other), lines_(other.lines_), objects_(other.lines_.size()) {}

TStringList& TStringList::operator=(const TStringList& other) {
  // The copy is built first and then moved in, so a failed allocation leaves this list as it was.
  if (this != &other) *this = TStringList(other);
  return *this;
}

const TKXUnicodeString& TStringList::operator[](int index) const {
  CheckIndex(index, Count());
  return lines_[index];
}

int TStringList::Add(std::u16string_view line, std::unique_ptr<TObject> object) {
  lines_.emplace_back(line);
  objects_.push_back(std::move(object));
  return Count() - 1;
}

void TStringList::Put(int index, std::u16string_view line) {
  CheckIndex(index, Count());
  lines_[index] = line;
}

void TStringList::Delete(int index) {
  // Checks the index before anything is erased, and holds the object so that its destructor runs
  // once both vectors agree again.
  const std::unique_ptr<TObject> outlives_its_line = ReleaseObject(index);
  lines_.erase(lines_.begin() + index);
  objects_.erase(objects_.begin() + index);
}

// The list is already empty when the former objects are destroyed.
void TStringList::Clear() { const TStringList former = std::exchange(*this, {}); }

int TStringList::IndexOf(std::u16string_view line) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(lines_[i], line)) return i;
  }
  return -1;
}

int TStringList::IndexOfName(std::u16string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::u16string_view line = lines_[i];
    // Compares the position of the first "=" with the name's length: "ab=1" matches "ab" but not
    // "a", and a name containing "=" matches nothing.
    if (line.find(u'=') == name.size() && SameText(line.substr(0, name.size()), name)) return i;
  }
  return -1;
}

std::u16string_view TStringList::Name(int index) const {
  const std::u16string_view line = (*this)[index];
  const std::size_t at = line.find(u'=');
  return line.substr(0, at == line.npos ? 0 : at);
}

std::u16string_view TStringList::ValueFromIndex(int index) const {
  const std::u16string_view line = (*this)[index];
  const std::size_t at = line.find(u'=');
  return line.substr(at == line.npos ? line.size() : at + 1);
}

std::u16string_view TStringList::Value(std::u16string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::u16string_view() : ValueFromIndex(index);
}

int TStringList::SetValue(std::u16string_view name, std::u16string_view value) {
  // Built before the list changes, since `name` and `value` may be views of its own lines.
  TKXUnicodeString line(name);
  line.append(u"=").append(value);
  const int index = IndexOfName(name);
  if (index < 0) return Add(line);
  lines_[index] = std::move(line);
  return index;
}

TObject* TStringList::Object(int index) const {
  CheckIndex(index, Count());
  return objects_[index].get();
}

std::unique_ptr<TObject> TStringList::ReleaseObject(int index) {
  CheckIndex(index, Count());
  // Leaves a null object in place, so the line keeps its index.
  return std::move(objects_[index]);
}

TKXUnicodeString TStringList::Text() const {
  TKXUnicodeString text;
  for (const TKXUnicodeString& line : lines_) text.append(line).append(u"\r\n");
  return text;
}

void TStringList::SetText(std::u16string_view text) {
  TStringList list;  // The text may be one of our own lines.
  for (const std::u16string_view line : SplitLines(text)) list.Add(line);
  *this = std::move(list);
}

}  // namespace quillmark
