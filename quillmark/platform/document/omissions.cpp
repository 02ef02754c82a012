/*
 * Collects what a report had to leave out, with one entry for each kind, and words each entry as a
 * sentence. `Add` raises the count of a kind and gathers a few names as examples; `Message` builds
 * the sentence from both. A mutex guards the entries, and callers get copies, which later
 * additions don't touch. The switch for warnings of missing characters is separate and applies to
 * the whole process.
 */
#include "quillmark/platform/document/omissions.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// How a sentence goes for one kind: "The template's 2 footnotes are left out of the report, with
/// their marks".
struct TWording {
  std::u16string_view One;
  std::u16string_view Many;
  std::u16string_view AfterOne;
  std::u16string_view AfterMany;
  std::u16string_view Fate = u"left out of the report";
};

/// In the order of `TKXOmissionKind`.
constexpr TWording kWordings[] = {
    {u"page header", u"page headers"},
    {u"page footer", u"page footers"},
    {u"footnote", u"footnotes", u", with its mark", u", with their marks"},
    {u"endnote", u"endnotes", u", with its mark", u", with their marks"},
    {u"comment", u"comments"},
    {u"embedded document", u"embedded documents"},
    {u"drawing with text", u"drawings with text"},
    {u"drawing", u"drawings"},
    {u"chart", u"charts"},
    {u"diagram", u"diagrams"},
    {u"field", u"fields", u", with its text: it has no result",
     u", with their text: they have no result"},
    {u"picture", u"pictures", u": it has more than 64,000,000 pixels",
     u": they have more than 64,000,000 pixels"},
    {u"picture", u"pictures", u": it can't be read", u": they can't be read"},
    {u"picture", u"pictures", u": it is outside the template, which is never opened",
     u": they are outside the template, which is never opened"},
    {u"list numbering", u"list numberings", u"", u"", u"shown as decimal numbers in the report"},
};

// Missing characters have a message function of their own and no row here, so their value must
// equal the number of rows. A new kind before them without a wording stops the build.
static_assert(std::size(kWordings) == kxokMissingCharacters);
static_assert(kMaxPicturePixels == 64'000'000, "the sentence of large pictures gives the limit");

/// "a", "a and b", "a, b and c".
TKXUnicodeString JoinNames(const std::vector<TKXUnicodeString>& names) {
  TKXUnicodeString joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += i + 1 == names.size() ? u" and " : u", ";
    joined += names[i];
  }
  return joined;
}

TKXUnicodeString MissingCharactersMessage(const TKXOmission& omission) {
  const TKXUnicodeString first = omission.Names.empty() ? u"" : omission.Names.front();
  if (omission.Count == 1) {
    return u"No installed font has the report's character " + first +
           u": it is drawn as an empty box";
  }
  // Three characters with Ω first give "No installed font has 3 of the report's characters (the
  // first is Ω): they are drawn as empty boxes".
  return u"No installed font has " + IntToStr(omission.Count) + u" of the report's characters" +
         (first.empty() ? u"" : u" (the first is " + first + u")") +
         u": they are drawn as empty boxes";
}

// Atomic, so threads can read and change it without a lock.
std::atomic<bool> warns_of_missing_characters = true;

}  // namespace

TKXUnicodeString TKXOmission::Message() const {
  if (Kind == kxokMissingCharacters) return MissingCharactersMessage(*this);
  const TWording& wording = kWordings[Kind];
  const bool many = Count != 1;
  TKXUnicodeString text = u"The template's ";
  if (many) text += IntToStr(Count) + u' ';
  text += many ? wording.Many : wording.One;
  // There can be fewer names than omissions, as repeated, empty and surplus ones aren't kept.
  // Three charts with the names A and B then read "The template's 3 charts, such as A and B, are
  // left out of the report"; with two charts the names follow directly: "2 charts A and B are".
  const bool all_named = std::ssize(Names) == Count;
  if (!Names.empty()) {
    text += all_named ? u" " + JoinNames(Names) : u", such as " + JoinNames(Names) + u',';
  }
  text += many ? u" are " : u" is ";
  text += wording.Fate;
  text += many ? wording.AfterMany : wording.AfterOne;
  return text;
}

TKXOmissions& TKXOmissions::operator=(const TKXOmissions& other) {
  if (this == &other) return *this;
  // The copy is made under the other object's lock, which is released before this one is taken.
  // Holding both could deadlock when two threads assign two objects to each other.
  std::vector<TKXOmission> entries = other.Entries();
  const std::lock_guard lock(mutex_);
  entries_ = std::move(entries);
  return *this;
}

void TKXOmissions::Add(TKXOmissionKind kind, int count, std::u16string_view name) {
  if (count <= 0) return;
  const std::lock_guard lock(mutex_);
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [kind](const TKXOmission& omission) { return omission.Kind == kind; });
  // New kinds go to the end, so entries keep the order in which they first occurred. `insert`
  // gives a fresh iterator, as the old one may be invalid after it.
  if (entry == entries_.end()) entry = entries_.insert(entries_.end(), TKXOmission(kind, 0));
  // Compares with the room left instead of adding first, because a signed overflow is undefined.
  // With 5 left, adding 10 stops at the maximum.
  entry->Count = count > std::numeric_limits<int>::max() - entry->Count
                     ? std::numeric_limits<int>::max()
                     : entry->Count + count;
  std::vector<TKXUnicodeString>& names = entry->Names;
  // A name that is dropped here has still been counted above.
  if (!name.empty() && std::ssize(names) < kMaxOmissionNames &&
      std::find(names.begin(), names.end(), name) == names.end()) {
    names.emplace_back(name.substr(0, kMaxOmissionNameLength));
  }
}

void TKXOmissions::Set(TKXOmissionKind kind, int count, std::u16string_view name) {
  {
    // The braces release the mutex before `Add` locks it again. A count of 0 just removes the
    // entry, since `Add` then returns at once.
    const std::lock_guard lock(mutex_);
    std::erase_if(entries_, [kind](const TKXOmission& omission) { return omission.Kind == kind; });
  }
  Add(kind, count, name);
}

std::vector<TKXOmission> TKXOmissions::Entries() const {
  const std::lock_guard lock(mutex_);
  // The result is copied before the lock is released.
  return entries_;
}

std::optional<TKXOmission> TKXOmissions::Find(TKXOmissionKind kind) const {
  const std::lock_guard lock(mutex_);
  for (const TKXOmission& omission : entries_) {
    // `Add` keeps one entry for each kind, so the first match is the only one.
    if (omission.Kind == kind) return omission;
  }
  return std::nullopt;
}

void TKXOmissions::Clear() {
  const std::lock_guard lock(mutex_);
  entries_.clear();
}

bool KXWarnsOfMissingCharacters() { return warns_of_missing_characters; }

void KXSetWarnsOfMissingCharacters(bool warn) { warns_of_missing_characters = warn; }

}  // namespace quillmark
