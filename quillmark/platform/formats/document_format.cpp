/*
 * Sends each format to its reader or writer, and settles how the bytes are encoded before markup
 * is parsed. HTML and RTF stored as UTF-16 are first rewritten as bytes, since their readers take
 * bytes, while text and Markdown are decoded to UTF-16. Reading fills a separate document that
 * replaces the caller's at the end; writing goes straight to the stream.
 */
#include "quillmark/platform/formats/document_format.h"

#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/docx_writer.h"
#include "quillmark/platform/formats/html/html_reader.h"
#include "quillmark/platform/formats/html/html_writer.h"
#include "quillmark/platform/formats/markdown/markdown_reader.h"
#include "quillmark/platform/formats/rtf/rtf_reader.h"
#include "quillmark/platform/formats/rtf/rtf_writer.h"
#include "quillmark/platform/formats/text/text_reader.h"
#include "quillmark/platform/formats/text/text_writer.h"
#include "quillmark/platform/layout/pdf_printer.h"

namespace quillmark {
namespace {

/// Whether markup is stored as UTF-16. It begins with ASCII, so a zero byte gives that away.
bool IsWideMarkup(std::string_view bytes, TKXYesNoAuto utf16) {
  // A byte order mark counts even when the caller says that the text is not UTF-16.
  if (utf16 == kxynaYes || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    return true;
  }
  // In little-endian UTF-16 a "<" is the bytes 3C 00.
  return utf16 == kxynaAuto && bytes.size() >= 2 && bytes[1] == '\0';
}

/// HTML from a Unicode memo, as UTF-8 with a mark that overrules what the page says of itself.
std::string NarrowHtml(std::string_view bytes) {
  return "\xEF\xBB\xBF" + ToUtf8(DecodeText(bytes, kxynaYes));
}

/// RTF from a Unicode memo, with escapes for what is not ASCII.
std::string NarrowRtf(std::string_view bytes) {
  std::string narrow;
  for (const char16_t c : DecodeText(bytes, kxynaYes)) {
    if (c < 0x80) {
      narrow += static_cast<char>(c);
    } else {
      narrow += "{\\uc0\\u" + std::to_string(static_cast<std::int16_t>(c)) + "}";
    }
  }
  return narrow;
}

// Zeros inside the text stay; only those at its end go.
TKXUnicodeString TextWithoutTerminator(std::string_view bytes, TKXYesNoAuto utf16) {
  TKXUnicodeString text = DecodeText(bytes, utf16);
  while (text.ends_with(u'\0')) text.pop_back();
  return text;
}

void ReadIntoNew(std::string_view bytes, TKXDocFormat format, TKanthexKXData& document,
                 TKXYesNoAuto utf16) {
  const bool wide = IsWideMarkup(bytes, utf16);
  switch (format) {
    case kxdfText:
      return ReadText(TextWithoutTerminator(bytes, utf16), document);
    case kxdfMarkdown:
      return ReadMarkdown(TextWithoutTerminator(bytes, utf16), document);
    case kxdfHTML:
      return wide ? ReadHtml(NarrowHtml(bytes), document) : ReadHtml(bytes, document);
    case kxdfRTF:
      return wide ? ReadRtf(NarrowRtf(bytes), document) : ReadRtf(bytes, document);
    case kxdfKXF:
      return ReadKXF(bytes, document);
    case kxdfDocX:
      return ReadDocX(bytes, document);
    case kxdfPDF:
      throw EReadError("PDF can be written but not read");
  }
}

}  // namespace

void ReadDocument(std::string_view bytes, TKXDocFormat format, TKanthexKXData& document,
                  TKXYesNoAuto utf16) {
  // A reader may throw halfway, so it works on a document of its own.
  TKanthexKXData loaded;
  try {
    ReadIntoNew(bytes, format, loaded, utf16);
  } catch (const EKanthexError& beyond_a_limit) {
    // Callers then have one exception type for both damage and exceeded limits.
    throw EReadError(beyond_a_limit.what());
  }
  // Reached only when the whole read has succeeded.
  document.TakeContent(std::move(loaded));
}

void WriteDocument(const TKanthexKXData& document, TKXDocFormat format, TStream& stream) {
  switch (format) {
    case kxdfText:
      return WriteText(document, stream);
    case kxdfHTML:
      return WriteHtml(document, stream);
    case kxdfRTF:
      return WriteRtf(document, stream);
    case kxdfKXF:
      return WriteKXF(document, stream);
    case kxdfDocX:
      return WriteDocX(document, stream);
    case kxdfPDF:
      return PrintToPdf(document, stream);
    case kxdfMarkdown:
      throw EWriteError("Markdown can be read but not written");
  }
}

}  // namespace quillmark
