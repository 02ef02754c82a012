#include "quillmark/platform/formats/docx/reading/header_reach.h"

#include "quillmark/platform/formats/docx/reading/body_reader.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/layout/document_layout.h"

namespace quillmark {
namespace {

/// The header of the section's pages after the first, which may have one of its own.
std::string_view DefaultHeaderId(TXmlElement section) {
  for (const TXmlElement child : section) {
    if (child.Is("headerReference") && child.Attribute("type") == "default") {
      return child.Attribute("id");
    }
  }
  return {};
}

}  // namespace

double MeasureDocXHeader(TXmlElement section, const TDocXPartSource& source,
                         TDocXReadContext& context) {
  const std::string name = context.Package.PartName(DefaultHeaderId(section));
  if (name.empty()) return 0;
  TKanthexKXData text;
  text.Style = context.Document.Style;
  text.Page = context.Document.Page;
  try {
    TDocXPackage package(source, name);
    const TXmlElement header = package.MainPart();
    if (!header.Is("hdr")) return 0;
    TDocXReadContext header_context = {text, package, context.Styles, context.Numbering};
    ReadDocXBlocks(header, {}, text, header_context);
  } catch (const EReadError&) {
    // The header is not drawn: a damaged one does not keep the document from being read.
    return 0;
  }
  const auto width = static_cast<float>(MillimetersToTwips(text.Page.TextWidth()));
  const float height = TKXDocumentLayout(text, width, kTwipsPerInch).Height();
  if (height <= 0) return 0;
  return MillimetersToTwips(text.Page.HeaderMargin) + double{height};
}

}  // namespace quillmark
