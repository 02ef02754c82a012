/*
 * Reads a DocX file into a document, in twips, from a zip or from a source that returns parts by
 * name. Styles come first because the numbering and the default font are built on them, and the
 * page setup and style sheet are in place before the body is read. The header is measured with the
 * same context that then reads the body. Page headers and footers are noted as omissions at the
 * end.
 */
#include "quillmark/platform/formats/docx/docx_reader.h"

#include "quillmark/platform/formats/docx/reading/body_reader.h"
#include "quillmark/platform/formats/docx/reading/header_reach.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
#include "quillmark/platform/formats/omitted_parts.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// A section's properties stand in its last paragraph, and those of the last section at the end of
// the body. The first found in order thus belong to the first section, whose page serves the whole
// document.
TXmlElement FirstSection(TXmlElement body) {
  for (const TXmlElement block : body) {
    if (const TXmlElement earlier = block["pPr"]["sectPr"]) return earlier;
  }
  return body["sectPr"];
}

TKXPageSetup ReadPageSetup(TXmlElement section) {
  // A missing attribute leaves the page's default as it is.
  const auto read = [&](std::string_view element, std::string_view name, double& millimeters) {
    // A negative margin is one that a header cannot push aside.
    if (const auto twips = section[element].Twips(name)) {
      millimeters = TwipsToMillimeters(std::abs(*twips));
    }
  };
  TKXPageSetup page;
  read("pgSz", "w", page.Width);
  read("pgSz", "h", page.Height);
  read("pgMar", "left", page.LeftMargin);
  read("pgMar", "top", page.TopMargin);
  read("pgMar", "right", page.RightMargin);
  read("pgMar", "bottom", page.BottomMargin);
  read("pgMar", "header", page.HeaderMargin);
  read("pgMar", "footer", page.FooterMargin);
  const TXmlElement grid = section["docGrid"];
  if (grid.Attribute("type") == "lines" || grid.Attribute("type") == "linesAndChars") {
    read("docGrid", "linePitch", page.LinePitch);
  }
  return page.Printable();
}

/// Whether a part shows text, in its paragraphs or in their text boxes. It is walked without
/// recursion, however deep it nests.
bool HasText(TXmlElement root) {
  std::vector<TXmlElement> pending = {root};
  while (!pending.empty()) {
    const TXmlElement element = pending.back();
    pending.pop_back();
    if (element.Is("t") && !IsBlank(FromUtf8(element.Text()))) return true;
    for (const TXmlElement child : element) pending.push_back(child);
  }
  return false;
}

/// The model has no page furniture: the headers and footers that have text are noted as left out.
/// One that is damaged is left out too, though the rest of the file is read.
void NotePageFurniture(TDocXPackage& package, TKXOmissions& omissions) {
  for (const auto& [type, kind] :
       {std::pair("header", kxokPageHeaders), std::pair("footer", kxokPageFooters)}) {
    // One damaged header ends the search through the headers, but the footers still get their
    // turn.
    try {
      for (const TXmlElement part : package.PartsOfType(type)) omissions.Add(kind, HasText(part));
    } catch (const EReadError&) {
      omissions.Add(kind);
    }
  }
}

// ReadPageSetup drops the sign, so it is read again here: top margins of 1440 and -1440 both give
// 25.4 mm, but only the first lets the header push the text. A missing margin counts as 0, which
// does too.
bool HeaderCanPushText(TXmlElement section) {
  return section["pgMar"].Twips("top").value_or(0) >= 0;
}

}  // namespace

void ReadDocX(std::string_view bytes, TKanthexKXData& document) {
  TZipReader zip(bytes, kMaxDocXUnpackedBytes);
  ReadDocXParts([&](const std::string& name) { return zip.Read(name); }, document);
}

void ReadDocXParts(const TDocXPartSource& source, TKanthexKXData& document) {
  TDocXPackage package(source);
  const TXmlElement main = package.MainPart();
  const TXmlElement body = main["body"];
  if (!main.Is("document") || !body) throw EReadError("The file holds no DocX document");

  TDocXStyles styles(package.SidePart("styles"), package.SidePart("theme"));
  TDocXNumbering numbering(package.SidePart("numbering"), styles, document.Omissions());

  const TXmlElement section = FirstSection(body);
  document.Page = ReadPageSetup(section);
  document.Style = TKXStyle(kxsuTwips);
  document.Style.SingleLine = kxslAsWordProcessors;
  // The style of a paragraph that names none becomes text style 0.
  const TDocXRunFormat plain = styles.ForParagraph({}, {}).Run;
  document.Style.TextStyles.Modify(0, [&](TFontInfo& font) { font = plain.ToFont(); });

  TDocXReadContext context = {document, package, styles, numbering};
  if (HeaderCanPushText(section)) {
    document.Page.HeaderReach = TwipsToMillimeters(MeasureDocXHeader(section, source, context));
    // HeaderReach was not yet known when ReadPageSetup called Printable, so the page is adjusted
    // again.
    document.Page = document.Page.Printable();
  }
  ReadDocXBlocks(body, {}, document, context);
  context.Fields.CheckFinished();
  NotePageFurniture(package, document.Omissions());
}

}  // namespace quillmark
