/*
 * Tells a document's format from its file name or from its first bytes. `DetectFormat` goes from
 * the surest sign to the weakest: signatures in the raw bytes, then the opening of the decoded
 * sample, and at last the mere absence of binary characters. A format is returned only if the
 * caller allows it, and no result means that nothing allowed fits.
 */
#include <algorithm>

#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/formats/document_format.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// How much of a document is looked at.
constexpr std::size_t kSampleSize = 2048;

/// Whether it begins with a tag that plain text would hardly begin with.
bool LooksLikeHtml(std::u16string_view start) {
  constexpr std::u16string_view kTags[] = {
      u"!doctype", u"html", u"head",  u"body", u"meta", u"title",      u"style", u"div",
      u"p",        u"span", u"table", u"ul",   u"ol",   u"h1",         u"h2",    u"h3",
      u"h4",       u"h5",   u"h6",    u"a",    u"b",    u"i",          u"u",     u"em",
      u"strong",   u"br",   u"img",   u"font", u"pre",  u"blockquote", u"center"};
  if (!start.starts_with(u'<')) return false;
  const TKXUnicodeString text = KXLowerCaseW(start.substr(1));
  if (text.starts_with(u"!--")) return true;
  // An XML declaration alone proves little, so an html tag must follow somewhere in the sample.
  if (text.starts_with(u"?xml")) return text.find(u"<html") != TKXUnicodeString::npos;
  // The name must be complete: "<Body bgcolor" gives "body" and matches, "<bodywork>" does not,
  // and "<b" with nothing after it has no end and is refused.
  const std::size_t end = text.find_first_of(u" \t\r\n/>");
  return end != TKXUnicodeString::npos &&
         std::ranges::count(kTags, std::u16string_view(text).substr(0, end)) > 0;
}

bool IsBinary(std::u16string_view sample) {
  constexpr std::u16string_view kTextControls = u"\t\n\v\f\r\x1A\x1B";
  // Memos are often stored with a terminator.
  while (sample.ends_with(u'\0')) sample.remove_suffix(1);
  // A null character inside the text, unlike one at its end, counts as binary.
  return std::ranges::any_of(sample, [&](char16_t c) {
    return c < u' ' && kTextControls.find(c) == std::u16string_view::npos;
  });
}

}  // namespace

std::optional<TKXDocFormat> FormatOfFileName(const std::filesystem::path& path) {
  constexpr std::pair<std::u16string_view, TKXDocFormat> kExtensions[] = {
      {u".qm", kxdfKXF},      {u".txt", kxdfText}, {u".html", kxdfHTML}, {u".htm", kxdfHTML},
      {u".md", kxdfMarkdown}, {u".rtf", kxdfRTF},  {u".docx", kxdfDocX}, {u".pdf", kxdfPDF},
  };
  const TKXUnicodeString extension = FromUtf8(path.extension().string());
  for (const auto& [known, format] : kExtensions) {
    if (SameText(extension, known)) return format;
  }
  return std::nullopt;
}

std::optional<TKXDocFormat> DetectFormat(std::string_view bytes, TKXDocFormats allowed,
                                         TKXYesNoAuto utf16) {
  const auto allows = [&](TKXDocFormat format) { return std::ranges::count(allowed, format) > 0; };
  if (allows(kxdfKXF) && IsKXF(bytes)) return kxdfKXF;
  // This is how zip files begin, so any such file passes for DocX here; its entries are not looked
  // at.
  if (allows(kxdfDocX) && bytes.starts_with("PK\x03\x04")) return kxdfDocX;

  const TKXUnicodeString sample = DecodeText(bytes.substr(0, kSampleSize), utf16);
  const std::u16string_view start = TrimLeft(sample);
  if (allows(kxdfRTF) && start.starts_with(u"{\\rtf")) return kxdfRTF;
  if (allows(kxdfHTML) && LooksLikeHtml(start)) return kxdfHTML;

  // Tested after RTF and HTML, whose openings are evidence enough even if control characters
  // follow.
  if (IsBinary(sample)) return std::nullopt;
  // Nothing marks these, so the order decides: Markdown is the answer only where plain text is not
  // allowed, and HTML where neither is.
  for (const TKXDocFormat format : {kxdfText, kxdfMarkdown, kxdfHTML}) {
    if (allows(format)) return format;
  }
  return std::nullopt;
}

}  // namespace quillmark
