#pragma once

#include "quillmark/platform/formats/document_format.h"
#include "quillmark/platform/runtime/component.h"

namespace quillmark {

/// A document as an application holds it: load a template into it, run a generator on it, save it.
class TCustomKanthex : public TComponent {
 public:
  TCustomKanthex();

  TKanthexKXData& KXData() { return *data_; }
  const TKanthexKXData& KXData() const { return *data_; }
  TKXStyle& Style() { return data_->Style; }
  const TKXStyle& Style() const { return data_->Style; }
  TKXDocObjects& GetDocObjects() { return data_->DocObjects; }
  const TKXDocObjects& GetDocObjects() const { return data_->DocObjects; }

  TKXUnicodeString GetAllText() const { return data_->GetAllText(); }

  /// Removes the items and the document objects; styles and page setup stay.
  void Clear();

  // Loading replaces everything. A failure throws `EReadError` and leaves the document as it was.

  /// The format goes by the file's extension.
  void LoadFromFile(const std::filesystem::path& path);
  void LoadFromBytes(std::string_view bytes, TKXDocFormat format);

  /// Loads the whole stream, in whichever of the allowed formats it is, and says which. Gives
  /// nothing, instead of throwing, when it is in none of them or is damaged.
  std::optional<TKXDocFormat> LoadFromStreamEx(TStream& stream, TKXYesNoAuto utf16,
                                               TKXDocFormats allowed);

  // A failure to save throws `EWriteError`.

  /// The format goes by the extension. An existing file is replaced only by a complete one.
  void SaveToFile(const std::filesystem::path& path) const;
  void SaveToStream(TStream& stream, TKXDocFormat format) const;

 protected:
  explicit TCustomKanthex(std::unique_ptr<TKanthexKXData> data);

 private:
  void Load(std::string_view bytes, TKXDocFormat format, TKXYesNoAuto utf16);
  void ForgetUndoSteps();

  std::unique_ptr<TKanthexKXData> data_;
};

/// The scratch document in which a run loads and converts the documents that it finds in its data.
class TKXReportHelper final : public TCustomKanthex {};

}  // namespace quillmark
