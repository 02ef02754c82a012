/*
 * Walks the inline content of a paragraph and hands it to the document builder. `Read` sorts
 * elements into runs, links, fields, bookmarks and mere containers; for a run it works out the
 * format once, and `ReadRunContent` adds the pieces, with `Prepare` setting the builder's style
 * and link before each. Links and fields live in `context_.Fields`, which is opened and closed
 * along the way, so elements must be read in document order. Text boxes are only gathered in
 * `text_boxes_`, not put into the text.
 */
#include "quillmark/platform/formats/docx/reading/run_reader.h"

#include "quillmark/platform/document/styles/symbol_fonts.h"
#include "quillmark/platform/formats/docx/reading/drawing_reader.h"

namespace quillmark {
namespace {

/// Tabs and breaks are elements; as characters they are only white space of the XML.
TKXUnicodeString TextOf(TXmlElement element) {
  TKXUnicodeString text = FromUtf8(element.Text());
  // Each control character becomes a space, so the length stays the same.
  for (char16_t& c : text) c = std::max(c, u' ');
  return text;
}

}  // namespace

void TDocXRunReader::ReadChildren(TXmlElement parent) {
  context_.ForEachChild(parent, [this](TXmlElement child) { Read(child); });
}

// Later layers overrule earlier ones: the reader's base format, the character style, then what the
// run itself states.
TDocXRunFormat TDocXRunReader::FormatOf(TXmlElement properties) const {
  TDocXRunFormat format = format_;
  format.Apply(context_.Styles.Find(properties["rStyle"].Value()).Format.Run);
  format.Apply(TDocXRunFormat::Read(properties, context_.Styles.Theme()));
  return format;
}

void TDocXRunReader::Read(TXmlElement element) {
  const std::string_view name = element.Name();
  if (name == "r") {
    const TDocXRunFormat format = FormatOf(element["rPr"]);
    context_.ForEachChild(element, [&](TXmlElement content) { ReadRunContent(content, format); });
  } else if (name == "hyperlink") {
    ReadLink(element);
  } else if (name == "fldSimple") {
    ReadSimpleField(element);
  } else if (name == "bookmarkStart") {
    // That one marks where the author last typed.
    const std::string_view bookmark = element.Attribute("name");
    if (bookmark != "_GoBack") builder_.AddBookmark(FromUtf8(bookmark));
  } else if (!name.ends_with("Pr")) {
    // Any other element is taken as a container, so that runs wrapped in it are not lost. Names
    // that end in "Pr" hold properties, whose children are no content.
    ReadChildren(element);
  }
}

void TDocXRunReader::ReadLink(TXmlElement link) {
  TKXUnicodeString target = FromUtf8(context_.Package.LinkTarget(link.Attribute("id")));
  context_.LinkBudget.Claim(target.size());
  // A link within the document may have an anchor alone: the anchor "Notes" then gives "#Notes".
  // With a target as well, it is put behind that.
  if (const auto anchor = link.Attribute("anchor"); !anchor.empty()) {
    target += u'#' + FromUtf8(anchor);
  }
  context_.Fields.BeginLink({std::move(target), FromUtf8(link.Attribute("tooltip"))});
  ReadChildren(link);
  context_.Fields.End();
}

// Makes the same calls that the begin, separate and end marks of a field spread over runs lead to,
// so both forms are handled alike.
void TDocXRunReader::ReadSimpleField(TXmlElement field) {
  context_.Fields.Begin();
  context_.Fields.AddInstruction(field.Attribute("instr"));
  context_.Fields.BeginResult();
  ReadChildren(field);
  context_.Fields.End();
}

void TDocXRunReader::ReadFieldMark(TXmlElement mark) {
  const std::string_view type = mark.Attribute("fldCharType");
  if (type == "begin") context_.Fields.Begin();
  if (type == "separate") context_.Fields.BeginResult();
  if (type == "end") context_.Fields.End();
}

void TDocXRunReader::ReadRunContent(TXmlElement content, const TDocXRunFormat& format) {
  const std::string_view name = content.Name();
  // Marks and instructions must be handled before the check below. Otherwise the mark that ends an
  // instruction would be dropped with the rest, and all text after it too.
  if (name == "fldChar") return ReadFieldMark(content);
  if (name == "instrText") return context_.Fields.AddInstruction(content.Text());
  // Whatever else stands between a field's begin and its result is part of the instruction, not
  // text to show.
  if (context_.Fields.InInstruction()) return;

  if (name == "t") return AddText(TextOf(content), format);
  if (name == "tab" || name == "ptab") return Prepare(format).AddTab();
  if (name == "br" || name == "cr") return ReadBreak(content, format);
  if (name == "noBreakHyphen") return Prepare(format).AddText(u"\u2011");
  if (name == "softHyphen") return Prepare(format).AddText(u"\u00AD");
  if (name == "sym") return ReadSymbol(content, format);
  if (name == "drawing" || name == "pict" || name == "object") return ReadDrawing(content, format);
  // Has runs inside, which go through `Read` again and work out their own formats from the base,
  // not from this run's.
  if (name == "ruby") ReadChildren(content);
  // Notes and comments leave only an entry among the omissions. Content with a name not listed
  // here, such as `delText`, adds nothing.
  if (name == "footnoteReference") context_.Document.Omissions().Add(kxokFootnotes);
  if (name == "endnoteReference") context_.Document.Omissions().Add(kxokEndnotes);
  if (name == "commentReference") context_.Document.Omissions().Add(kxokComments);
}

void TDocXRunReader::ReadBreak(TXmlElement element, const TDocXRunFormat& format) {
  // Other types, such as a column break, become line breaks as well. A page break inside a table
  // is dropped.
  if (element.Attribute("type") != "page") return Prepare(format).AddLineBreak();
  if (context_.TableDepth > 0) return;
  builder_.AddPageBreak();
  met_page_break_ = true;
}

void TDocXRunReader::ReadSymbol(TXmlElement symbol, TDocXRunFormat format) {
  // The code is hexadecimal, which the dollar sign tells the conversion: "F0B7" is read as
  // "$F0B7". One that cannot be read becomes 0 and, like control characters, adds nothing.
  int code = TryStrToInt(u'$' + FromUtf8(symbol.Attribute("char"))).value_or(0);
  if (code < u' ') return;
  // `format` is a copy, so the symbol's font does not pass to the rest of the run.
  if (const auto font = symbol.Attribute("font"); !font.empty()) format.FontName = font;
  // A symbol font's code may be given as its byte.
  const TFontInfo font = format.ToFont();
  if (code <= 0xFF && font.IsSymbolFont()) code |= kFirstPrivateSymbol;
  TKXUnicodeString text;
  AppendCodePoint(text, code);
  Prepare(format).AddText(text);
}

void TDocXRunReader::ReadDrawing(TXmlElement element, const TDocXRunFormat& format) {
  TDocXDrawing drawing = ReadDocXDrawing(element, context_);
  // Prepared for each picture, so that a picture inside a link carries the link too.
  for (auto& picture : drawing.Pictures) Prepare(format).AddItem(std::move(picture));
  text_boxes_.insert(text_boxes_.end(), drawing.TextBoxes.begin(), drawing.TextBoxes.end());
}

// A text item has one size: where the complex-script values differ, the text splits between the
// scripts.
void TDocXRunReader::AddText(std::u16string_view text, const TDocXRunFormat& format) {
  // Unset counts as false here: Latin and Arabic letters in one run then become separate pieces,
  // and only the Arabic ones take the complex font and size.
  if (format.AllComplex == true) return Prepare(format).AddText(text);
  scripts_.Split(text, [&](std::u16string_view piece, bool is_complex) {
    Prepare(format, is_complex).AddText(piece);
  });
}

// For text that is not to be split, and for tabs, breaks, symbols and pictures, where the run's
// own setting alone decides.
TKXDocumentBuilder& TDocXRunReader::Prepare(const TDocXRunFormat& format) {
  return Prepare(format, format.AllComplex.value_or(false));
}

// Call it right before each item is added. The builder keeps its settings, so all of them are
// written every time, empty ones too; otherwise text after a link would still belong to it.
TKXDocumentBuilder& TDocXRunReader::Prepare(const TDocXRunFormat& format, bool complex) {
  const TKXLink& link = context_.Fields.Link();
  // Claimed for each item, not once for the link, as the strings are set anew each time: 100
  // characters over 50 items claim 5000.
  context_.LinkBudget.Claim(link.Target.size() + link.Hint.size());
  TFontInfo font = format.ToFont(complex);
  // Must precede `StyleNo`, which picks the style by this font. A hint without a target does not
  // make a link.
  font.IsLink = !link.Target.empty();
  builder_.StyleNo = context_.StyleNo(font);
  builder_.Hidden = format.Hidden.value_or(false);
  builder_.LinkTarget = link.Target;
  builder_.Hint = link.Hint;
  return builder_;
}

}  // namespace quillmark
