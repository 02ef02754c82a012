#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/runtime/encoding.h"

namespace quillmark {

/// Markdown is only read, PDF only written.
enum TKXDocFormat : std::uint8_t {
  kxdfText,
  kxdfHTML,
  kxdfRTF,
  kxdfKXF,
  kxdfDocX,
  kxdfMarkdown,
  kxdfPDF,
};

using TKXDocFormats = std::initializer_list<TKXDocFormat>;

/// The format of ".qm", ".txt", ".html", ".md", ".rtf", ".docx" or ".pdf", in any case.
std::optional<TKXDocFormat> FormatOfFileName(const std::filesystem::path& path);

/// Which of the allowed formats the bytes are in. Text, Markdown and HTML announce themselves
/// weakly or not at all, so what nothing else claims goes to the first of these three that is
/// allowed, unless it is binary data.
std::optional<TKXDocFormat> DetectFormat(std::string_view bytes, TKXDocFormats allowed,
                                         TKXYesNoAuto utf16 = kxynaAuto);

/// Replaces the document. Damaged data throws `EReadError` and leaves it as it was.
void ReadDocument(std::string_view bytes, TKXDocFormat format, TKanthexKXData& document,
                  TKXYesNoAuto utf16 = kxynaAuto);

void WriteDocument(const TKanthexKXData& document, TKXDocFormat format, TStream& stream);

}  // namespace quillmark
