/*
 * Turns a document into a DOCX package: each XML part is generated into a deflate stream, and the
 * finished parts are then put into a zip. `WriteDocX` hands the work to `TPackageWriter`, whose
 * numbering and resource helpers collect what the body uses while it is written. The
 * relationships, content types, numbering part and media files are then drawn from those helpers.
 * So the body has to be generated before them, although it is only the third entry added to the
 * zip.
 */
#include "quillmark/platform/formats/docx/docx_writer.h"

#include <map>

#include "quillmark/platform/formats/docx/writing/body_writer.h"
#include "quillmark/platform/formats/docx/zip/zip_writer.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark {
namespace {

constexpr std::string_view kSchemas = "http://schemas.openxmlformats.org/";

/// The root element of a part, and its namespaces below `kSchemas`.
struct TRootElement {
  // The qualified name with its prefix, such as "w:styles"; `MakePart` uses it for both the start
  // tag and the end tag.
  std::string_view Name;
  std::map<std::string_view, std::string_view> Namespaces;
};

TRootElement WordRoot(std::string_view name) {
  return {name,
          {{"xmlns:w", "wordprocessingml/2006/main"},
           {"xmlns:r", "officeDocument/2006/relationships"},
           {"xmlns:wp", "drawingml/2006/wordprocessingDrawing"},
           {"xmlns:a", "drawingml/2006/main"},
           {"xmlns:pic", "drawingml/2006/picture"}}};
}

TRootElement RelationshipsRoot() {
  // A default namespace, so the elements inside are written without a prefix.
  return {"Relationships", {{"xmlns", "package/2006/relationships"}}};
}

// Compresses one part while it is being generated. `write_content` supplies only what stands
// between the start and the end tag of the root.
TDeflatedData MakePart(const TRootElement& root,
                       const std::function<void(TOutputBuffer&)>& write_content) {
  TDeflateStream stream;
  TOutputBuffer out(stream);
  out << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      << "\n<" << root.Name;
  for (const auto& [attribute, path] : root.Namespaces) {
    out << ' ' << attribute << "=\"" << kSchemas << path << '"';
  }
  // The start tag is closed here, so the callback can add elements but no more attributes to the
  // root.
  write_content(out << '>');
  out << "</" << root.Name << '>';
  // Text may still wait in the buffer, so it must be flushed before the stream is finished, or the
  // end of the part could be lost.
  out.Flush();
  return stream.Finish();
}

// Only the target passes through `TXmlText`. The id and the type are written as they are, so
// callers must pass them without characters that are special in XML. A hyperlink is marked as
// external, because without that its target would be taken for a part of the package.
void WriteRelationship(TOutputBuffer& out, std::string_view id, std::string_view type,
                       std::u16string_view target) {
  out << "<Relationship Id=\"" << id << "\" Type=\"" << kSchemas
      << "officeDocument/2006/relationships/" << type << "\" Target=\"" << TXmlText{target}
      << (type == "hyperlink" ? R"(" TargetMode="External"/>)" : "\"/>");
}

/// The file has no header, so its text begins where the header pushed it.
void WriteSection(TOutputBuffer& out, const TKXPageSetup& page) {
  // Word measures pages in twips, 1440 to an inch, so a width of 210 mm comes to about 11906. The
  // orientation is written only when the page is wider than high; a square page counts as
  // portrait.
  constexpr auto twips = MillimetersToTwips;
  out << "<w:sectPr><w:pgSz w:w=\"" << twips(page.Width) << "\" w:h=\"" << twips(page.Height)
      << (page.Width > page.Height ? R"(" w:orient="landscape"/>)" : "\"/>") << "<w:pgMar w:top=\""
      << twips(page.TextTop()) << "\" w:right=\"" << twips(page.RightMargin) << "\" w:bottom=\""
      << twips(page.BottomMargin) << "\" w:left=\"" << twips(page.LeftMargin) << "\" w:header=\""
      << twips(page.HeaderMargin) << "\" w:footer=\"" << twips(page.FooterMargin)
      << R"(" w:gutter="0"/>)";
  if (page.LinePitch > 0) {
    // A very small pitch could convert to 0 twips, so at least 1 is written.
    out << R"(<w:docGrid w:type="lines" w:linePitch=")" << std::max(twips(page.LinePitch), 1)
        << "\"/>";
  }
  out << "</w:sectPr>";
}

/// As in our own layout, a line that ends in a break is not justified, the space after a paragraph
/// adds to that before the next, and a table's edge rather than its text stands at the margin.
void WriteSettings(TOutputBuffer& out) {
  // The schema fixes the order in `w:compat`: the plain switches come first and `w:compatSetting`
  // last.
  out << "<w:compat><w:doNotExpandShiftReturn/><w:doNotUseHTMLParagraphAutoSpacing/>"
      << R"(<w:compatSetting w:name="compatibilityMode")"
      << R"( w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)";
}

// Serves for one `Write`, since the numbering and the resources gather what the body uses. It
// keeps a reference to the document, which must outlive it.
class TPackageWriter {
 public:
  explicit TPackageWriter(const TKanthexKXData& document)
      : document_(document), markup_(document.Style), numbering_(markup_) {}

  void Write(TStream& stream) {
    // Only the body tells which lists, pictures and links there are.
    TDeflatedData body = MakePart(WordRoot("w:document"), [&](auto& out) { WriteBody(out); });

    TZipWriter zip;
    zip.Add("[Content_Types].xml", MakePart({"Types", {{"xmlns", "package/2006/content-types"}}},
                                            [&](auto& out) { WriteContentTypes(out); }));
    zip.Add("_rels/.rels", MakePart(RelationshipsRoot(), [](auto& out) {
              WriteRelationship(out, "document", "officeDocument", u"word/document.xml");
            }));
    zip.Add("word/document.xml", std::move(body));
    zip.Add("word/_rels/document.xml.rels",
            MakePart(RelationshipsRoot(), [&](auto& out) { WriteRelationships(out); }));
    // For "styles" this gives the file word/styles.xml with the root `w:styles`.
    for (const auto& [name, write] : SideParts()) {
      zip.Add("word/" + name + ".xml", MakePart(WordRoot("w:" + name), write));
    }
    // Pictures are numbered from 1 in the order of `Pictures()`. `WriteRelationships` counts in
    // the same way, so both must change together, or a relationship would point to a file that is
    // not there. The bytes are stored without being deflated.
    for (int number = 0; const TKXGraphicFM& picture : resources_.Pictures()) {
      zip.AddStored("word/media/" + resources_.PictureName(++number), picture.Bytes());
    }
    zip.Finish(stream);
  }

 private:
  /// One name serves for the file, the root element, the content type and the relationship.
  std::map<std::string, std::function<void(TOutputBuffer&)>> SideParts() const {
    std::map<std::string, std::function<void(TOutputBuffer&)>> parts;
    parts["settings"] = WriteSettings;
    parts["styles"] = [this](auto& out) { markup_.WriteStyles(out); };
    // Whether there are lists is settled only once the body is written. Files, content types and
    // relationships all go through this map, so a document without lists gets no trace of a
    // numbering part in any of them.
    if (!numbering_.IsEmpty()) {
      parts["numbering"] = [this](auto& out) { numbering_.WriteDefinitions(out); };
    }
    return parts;
  }

  void WriteBody(TOutputBuffer& out) {
    const TKXPageSetup page = document_.Page.Printable();
    out << "<w:body>";
    // The available width is that of the text between the margins, in twips, taken from the same
    // printable page setup that the section below describes.
    TDocXBodyWriter(out, markup_, numbering_, resources_)
        .Write(document_, {.Width = MillimetersToTwips(page.TextWidth())});
    // The properties of the last section must be the last child of `w:body`.
    WriteSection(out, page);
    out << "</w:body>";
  }

  void WriteContentTypes(TOutputBuffer& out) const {
    std::map<std::string_view, std::string_view> types = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
        {"xml", "application/xml"}};
    for (const TKXGraphicFM& picture : resources_.Pictures()) {
      // The map is keyed by extension and `emplace` keeps the first entry, so three pictures with
      // the same extension still give one `Default` element. The format allows no second one for
      // the same extension.
      types.emplace(picture.Extension(), picture.MimeType());
    }
    for (const auto& [extension, type] : types) {
      out << "<Default Extension=\"" << extension << "\" ContentType=\"" << type << "\"/>";
    }
    const auto write_part = [&](std::string_view name, std::string_view type) {
      out << "<Override PartName=\"/word/" << name << ".xml\" ContentType=\""
          << "application/vnd.openxmlformats-officedocument.wordprocessingml." << type
          << "+xml\"/>";
    };
    // The main part is named apart because its content type, "document.main", differs from its
    // file name, unlike those of the side parts.
    write_part("document", "document.main");
    for (const auto& [name, write] : SideParts()) write_part(name, name);
  }

  // The ids must agree with those that the body refers to: the prefix of a picture or link
  // followed by its number, counted from 1. Side parts use their own name as the id.
  void WriteRelationships(TOutputBuffer& out) const {
    const auto id = [](std::string_view prefix, int number) {
      return std::string(prefix) + std::to_string(number);
    };
    for (const auto& [name, write] : SideParts()) {
      WriteRelationship(out, name, name, FromUtf8(name + ".xml"));
    }
    for (int number = 1; number <= std::ssize(resources_.Pictures()); ++number) {
      WriteRelationship(out, id(TDocXResources::kPictureId, number), "image",
                        FromUtf8("media/" + resources_.PictureName(number)));
    }
    for (int number = 0; const TKXUnicodeString& link : resources_.Links()) {
      WriteRelationship(out, id(TDocXResources::kLinkId, ++number), "hyperlink", link);
    }
  }

  const TKanthexKXData& document_;
  // Must stay declared before `numbering_`, which is constructed from it; members are initialized
  // in the order of declaration.
  TDocXStyleMarkup markup_;
  TDocXNumberingWriter numbering_;
  TDocXResources resources_;
};

}  // namespace

void WriteDocX(const TKanthexKXData& document, TStream& stream) {
  TPackageWriter(document).Write(stream);
}

}  // namespace quillmark
