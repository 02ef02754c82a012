#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// A kind of thing that a document's file had, or its report needs, and that the document or its
/// output does not show.
enum TKXOmissionKind : std::uint8_t {
  kxokPageHeaders,  ///< With the text boxes in them; only those that have text.
  kxokPageFooters,
  kxokFootnotes,  ///< With their marks.
  kxokEndnotes,
  kxokComments,
  kxokEmbeddedDocuments,  ///< Other files that a file brings in whole, also films and sounds.
  kxokDrawingTexts,       ///< Drawing objects with text.
  kxokDrawings,           ///< Shapes, lines and objects with neither a picture nor text.
  kxokCharts,
  kxokDiagrams,
  kxokFieldsWithoutResult,   ///< Named by their first word, such as MACROBUTTON.
  kxokLargePictures,         ///< Beyond `kMaxPicturePixels`, or `kMaxPixelsPerByte`.
  kxokUnreadablePictures,    ///< Damaged, or of a format that can't be shown.
  kxokLinkedPictures,        ///< Outside the file, which readers never open.
  kxokDecimalListNumbering,  ///< List levels, named by the numbering that the file asked for.
  kxokMissingCharacters,     ///< In no installed font: drawn as empty boxes. Named by the first.
};

/// What one kind of omission amounts to in one document. It is a `TObject`, so that a run can hand
/// it to `OnError`.
class TKXOmission final : public TObject {
 public:
  TKXOmission(TKXOmissionKind kind, int count) : Kind(kind), Count(count) {}
  TKXOmission(const TKXOmission&) = default;
  TKXOmission& operator=(const TKXOmission&) = default;

  TKXOmissionKind Kind;
  int Count;
  /// Of the first `kMaxOmissionNames` that have a name, in the order met.
  std::vector<TKXUnicodeString> Names;

  /// A plain English sentence: "The template's 2 footnotes are left out of the report, with their
  /// marks".
  TKXUnicodeString Message() const;
};

/// What a document's reader, and later its writers, left out: one entry for each kind, in the order
/// of first notice. Readers fill a new document's; loading replaces the old one's with it, and a
/// run reports them. Safe to add to from several threads.
class TKXOmissions {
 public:
  TKXOmissions() = default;
  TKXOmissions(const TKXOmissions& other) : entries_(other.Entries()) {}
  TKXOmissions& operator=(const TKXOmissions& other);

  /// Adds to the entry of that kind. An empty name is none.
  void Add(TKXOmissionKind kind, int count = 1, std::u16string_view name = {});
  /// Replaces the entry of that kind, or removes it for a count of 0: for a writer, whose every
  /// output counts anew.
  void Set(TKXOmissionKind kind, int count, std::u16string_view name = {});
  /// A copy, since others may be adding.
  std::vector<TKXOmission> Entries() const;
  /// Nothing when there is none of that kind.
  std::optional<TKXOmission> Find(TKXOmissionKind kind) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<TKXOmission> entries_;
};

/// Whether the first character in a process that no installed font has is also a Qt warning. On at
/// first, for a host that reads no omissions; one that shows them itself turns it off.
bool KXWarnsOfMissingCharacters();
void KXSetWarnsOfMissingCharacters(bool warn);

}  // namespace quillmark
