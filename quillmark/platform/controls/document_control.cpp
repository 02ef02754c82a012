/*
 * Moves whole documents between files, streams or memory and the data object that the control
 * owns. The loading methods all end in Load, which reads the document and then drops the undo
 * steps, as those belong to the content that was replaced. File methods choose the format by
 * extension before they touch the file.
 */
#include "quillmark/platform/controls/document_control.h"

#include "quillmark/platform/document/undo.h"
#include "quillmark/platform/runtime/files.h"

namespace quillmark {
namespace {

// The caller picks the exception, so an unknown extension is a read error on loading and a write
// error on saving.
template <typename Error>
TKXDocFormat RequireFormatOf(const std::filesystem::path& path) {
  const std::optional<TKXDocFormat> format = FormatOfFileName(path);
  if (!format) throw Error(path.string() + ": The extension names no known format");
  return *format;
}

}  // namespace

TCustomKanthex::TCustomKanthex() : TCustomKanthex(std::make_unique<TKanthexKXData>()) {}

TCustomKanthex::TCustomKanthex(std::unique_ptr<TKanthexKXData> data) : data_(std::move(data)) {
  data_->control_ = this;
}

void TCustomKanthex::Clear() {
  data_->Clear();
  data_->DocObjects.Clear();
  ForgetUndoSteps();
}

void TCustomKanthex::LoadFromFile(const std::filesystem::path& path) {
  const TKXDocFormat format = RequireFormatOf<EReadError>(path);
  const std::string bytes = ReadFile(path);
  try {
    LoadFromBytes(bytes, format);
  } catch (const EReadError& error) {
    // Rethrown to put the path in front of the message.
    throw EReadError(path.string() + ": " + error.what());
  }
}

void TCustomKanthex::LoadFromBytes(std::string_view bytes, TKXDocFormat format) {
  Load(bytes, format, kxynaAuto);
}

std::optional<TKXDocFormat> TCustomKanthex::LoadFromStreamEx(TStream& stream, TKXYesNoAuto utf16,
                                                             TKXDocFormats allowed) {
  const std::string bytes = stream.ReadAll();
  const std::optional<TKXDocFormat> format = DetectFormat(bytes, allowed, utf16);
  try {
    if (format) Load(bytes, *format, utf16);
  } catch (const EReadError&) {
    // Damaged input counts as no format; other kinds of exception still reach the caller.
    return std::nullopt;
  }
  return format;
}

void TCustomKanthex::SaveToFile(const std::filesystem::path& path) const {
  const TKXDocFormat format = RequireFormatOf<EWriteError>(path);
  ReplaceFile(path, [&](TStream& stream) { SaveToStream(stream, format); });
}

void TCustomKanthex::SaveToStream(TStream& stream, TKXDocFormat format) const {
  WriteDocument(*data_, format, stream);
}

void TCustomKanthex::Load(std::string_view bytes, TKXDocFormat format, TKXYesNoAuto utf16) {
  // If this throws, the undo steps are kept along with the old content.
  ReadDocument(bytes, format, *data_, utf16);
  ForgetUndoSteps();
}

void TCustomKanthex::ForgetUndoSteps() {
  // Data without undo support gives null here.
  if (TKXUndoList* list = data_->GetUndoList()) list->Clear();
}

}  // namespace quillmark
