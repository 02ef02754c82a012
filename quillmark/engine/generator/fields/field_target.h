#pragma once

#include <functional>

#include "quillmark/platform/document/insertion.h"

namespace quillmark {

/// Where the value of a field goes: into a document, or into a string. It is only ever appended
/// to, and the template is read from elsewhere, so no value can be taken for a field.
class TKXFieldTarget {
 public:
  using Insertion = std::function<void(TCustomKXData& data, TKXPosition& position)>;

  /// `kNoColor` is the color of the field.
  virtual void WriteLine(std::u16string_view text, TAlphaColor color) = 0;
  /// In a document, line breaks make paragraphs and tabs make items.
  virtual void WriteLines(std::u16string_view text) = 0;
  /// As the two above, for a value made for the call, which a target may keep instead of a copy.
  virtual void WriteValue(TKXUnicodeString&& text, TAlphaColor color) { WriteLine(text, color); }
  virtual void WriteValueLines(TKXUnicodeString&& text) { WriteLines(text); }

  /// A Null value writes nothing, unless the target needs a word for it.
  virtual void WriteNull() {}
  /// Whether a real without a picture is to read back as the same number, rather than be shown.
  virtual bool WantsExactNumbers() const { return false; }

  /// Whether pictures and documents can go here.
  virtual bool AllowBlobs() const { return false; }
  /// If so, lets `insert` put one at the position, and move that behind it.
  virtual void InsertBlob(const Insertion& /*insert*/) {}

 protected:
  ~TKXFieldTarget() = default;
};

}  // namespace quillmark
