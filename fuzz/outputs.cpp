/*
 * Puts documents through the writers, the screen layout and the readers. What is written is thrown
 * away, except in the native round trip, which compares bytes; elsewhere the finding is an
 * exception that escapes.
 */
#include "fuzz/outputs.h"

#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/layout/document_layout.h"

namespace quillmark::fuzz {
namespace {

constexpr int kScreenSize = 400;

std::string Written(const TKanthexKXData& document, TKXDocFormat format) {
  TKXMemoryStream stream;
  WriteDocument(document, format, stream);
  return stream.Bytes();
}

}  // namespace

void CheckNativeRoundTrip(const TKanthexKXData& document) {
  const std::string saved = Written(document, kxdfKXF);
  TKanthexKXData loaded;
  ReadDocument(saved, kxdfKXF, loaded);
  // Compares two saves, not the input with a save, since a reader may accept input that the writer
  // would put differently.
  if (Written(loaded, kxdfKXF) != saved) throw std::logic_error("Loading changed the document");
}

void ShowOnScreen(const TKanthexKXData& document) {
  const TKXDocumentLayout layout(document, kScreenSize);
  TBitmap(kScreenSize, kScreenSize).Paint([&](TCanvas& canvas) { layout.Paint(canvas); });
}

void WriteEveryFormat(const TKanthexKXData& document) {
  CheckNativeRoundTrip(document);
  for (const TKXDocFormat format : {kxdfText, kxdfHTML, kxdfRTF, kxdfDocX}) {
    Written(document, format);
  }
  // Only PDF may fail this way; the same exception from another format escapes to the caller.
  try {
    Written(document, kxdfPDF);
  } catch (const EKanthexError&) {
    return;  // Too many pages.
  }
}

bool TryRead(std::string_view input, TKXDocFormat format, TKanthexKXData& document) {
  try {
    ReadDocument(input, format, document);
    // Other exceptions than a read error are not a refusal and pass through.
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

void Convert(std::string_view input, TKXDocFormat format) {
  // The result is dropped: the call only puts detection through the same bytes.
  DetectFormat(input, {kxdfKXF, kxdfDocX, kxdfRTF, kxdfHTML, kxdfMarkdown, kxdfText});
  TKanthexKXData document;
  if (TryRead(input, format, document)) WriteEveryFormat(document);
}

}  // namespace quillmark::fuzz
