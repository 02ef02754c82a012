/*
 * Marks spans of glyphs with their actual text in the content of a page that Qt has written.
 * `Edits` finds the compressed content and its length, inflates it, lets `Marked` match its glyphs
 * with those painted and wrap the spans, and returns the new content and the new length as two
 * edits. A mismatch on the way yields no edits, so a page is marked as a whole or left as it was.
 * `part` itself does not change; the caller applies the edits.
 */
#include "quillmark/platform/layout/pdf_actual_texts.h"

#include <array>
#include <charconv>
#include <exception>
#include <optional>

#define ZLIB_CONST
#include <zlib.h>

#include "quillmark/platform/layout/painting/glyph_texts.h"

namespace quillmark {
namespace {

/// A glyph that Qt draws, as `x y Td <number> Tj` on a line of its own.
struct TDrawnGlyph {
  std::size_t Start;  // Of the number, in the content.
  std::size_t End;    // After the operator.
  std::size_t TextObject;
  std::uint32_t Number;
};

std::optional<std::string> Inflated(std::string_view data) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  std::string inflated;
  std::array<char, 64 * 1024> buffer;
  int result = Z_OK;
  // `Z_OK` means that there may be more. Data that is cut short cannot loop forever: with no input
  // left, zlib reports an error instead.
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    result = inflate(&stream, Z_NO_FLUSH);
    inflated.append(buffer.data(), buffer.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  // Reached only after zlib has also checked the sum at the end of the data.
  if (result != Z_STREAM_END) return std::nullopt;
  return inflated;
}

std::optional<std::string> Deflated(std::string_view data) {
  // The most that zlib can need, so the buffer is large enough; `compress` then sets `size` to
  // what it used.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string deflated(size, '\0');
  if (compress(reinterpret_cast<Bytef*>(deflated.data()), &size,
               reinterpret_cast<const Bytef*>(data.data()),
               static_cast<uLong>(data.size())) != Z_OK) {
    return std::nullopt;
  }
  deflated.resize(size);
  return deflated;
}

/// The glyphs that Qt draws in `content`, leaving out those within marked content: the copies that
/// make a face bold.
std::optional<std::vector<TDrawnGlyph>> DrawnGlyphs(std::string_view content) {
  std::vector<TDrawnGlyph> glyphs;
  std::size_t text_objects = 0;
  // The depth, since marked content can be nested.
  int marked = 0;
  for (std::size_t start = 0; start < content.size();) {
    // A last line without a line break ends with the content.
    const std::size_t end = std::min(content.find('\n', start), content.size());
    const std::string_view line = content.substr(start, end - start);
    if (line == "BT") {
      ++text_objects;
    } else if (line.ends_with(" BDC")) {
      ++marked;
    } else if (line == "EMC") {
      --marked;
    } else if (line.ends_with(" Tj")) {
      constexpr std::string_view kBefore = " Td <";
      constexpr std::string_view kAfter = "> Tj";
      constexpr std::size_t kDigits = 4;
      // Tested first, so that the subtraction below cannot wrap around.
      if (line.size() < kBefore.size() + kDigits + kAfter.size()) return std::nullopt;
      // Counted from the end, as the coordinates vary in length. In `12 -7 Td <002A> Tj`, which
      // has 18 characters, this is 10 and the number is 42.
      const std::size_t at = line.size() - kAfter.size() - kDigits;
      std::uint32_t number = 0;
      const auto [hex_end, error] =
          std::from_chars(line.data() + at, line.data() + at + kDigits, number, 16);
      // Parsing stops without an error at the first character that is no digit, so `00G1` would
      // pass as 0 if its end were not compared. One odd line gives up the page, even within marked
      // content.
      if (!line.substr(0, at).ends_with(kBefore) || error != std::errc() ||
          hex_end != line.data() + at + kDigits || !line.ends_with(kAfter)) {
        return std::nullopt;
      }
      // One back from the digits is the `<`, so a mark put there opens after the move and before
      // the glyph.
      if (marked == 0) glyphs.push_back({start + at - 1, end, text_objects, number});
    }
    start = end + 1;
  }
  return glyphs;
}

/// `<FEFF...>`, the text in UTF-16 with its byte order mark.
std::string HexText(std::u16string_view text) {
  static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string hex = "<FEFF";
  for (const char16_t unit : text) {
    // The highest digit comes first: "fi" becomes `<FEFF00660069>`. A character beyond U+FFFF
    // stays two surrogates, eight digits in all.
    for (int shift = 12; shift >= 0; shift -= 4) hex += kDigits[(unit >> shift) & 0xF];
  }
  return hex + ">";
}

/// The content with each span marked, or nothing when its glyphs are not those that were drawn.
std::optional<std::string> Marked(std::string_view content, const TPageTexts& page) {
  const std::optional<std::vector<TDrawnGlyph>> glyphs = DrawnGlyphs(content);
  // Spans count glyphs by their place on the page, so one glyph more or less would shift the text
  // onto others.
  if (!glyphs || glyphs->size() != page.Glyphs) return std::nullopt;
  std::vector<TPdfEdit> edits;
  for (const TActualText& span : page.Spans) {
    if (span.Numbers.empty() || span.First + span.Numbers.size() > glyphs->size())
      return std::nullopt;
    const TDrawnGlyph& first = (*glyphs)[span.First];
    for (std::size_t i = 0; i < span.Numbers.size(); ++i) {
      const TDrawnGlyph& glyph = (*glyphs)[span.First + i];
      // Marked content must open and close within the same text object, so a span that crosses
      // into another cannot be marked.
      if (glyph.Number != span.Numbers[i] || glyph.TextObject != first.TextObject)
        return std::nullopt;
    }
    // The last edit is the end of the span before. Spans have to ascend without sharing a glyph,
    // or their marks would cross.
    if (!edits.empty() && edits.back().Start >= first.Start) return std::nullopt;
    edits.push_back({first.Start, 0, "/Span <</ActualText " + HexText(span.Text) + ">> BDC "});
    edits.push_back({(*glyphs)[span.First + span.Numbers.size() - 1].End, 0, " EMC"});
  }
  return Edited(content, edits);
}

std::vector<TPdfEdit> Edits(std::string_view part, const TPageTexts& page) {
  constexpr std::string_view kContents = "\n/Contents ";
  const std::size_t contents = part.find(kContents);
  const auto object = contents == std::string_view::npos
                          ? std::nullopt
                          : NumberAt(part, contents + kContents.size());
  if (!object) return {};
  // The line break in front keeps object 12 from being found within `112 0 obj`.
  const std::string head = "\n" + std::to_string(*object) + " 0 obj\n<<\n/Length ";
  const std::size_t at = part.find(head);
  const auto length_object =
      at == std::string_view::npos ? std::nullopt : NumberAt(part, at + head.size());
  if (!length_object) return {};
  const std::string rest =
      std::to_string(*length_object) + " 0 R\n/Filter /FlateDecode\n>>\nstream\n";
  const std::size_t body = at + head.size() + rest.size();
  if (part.substr(at + head.size(), rest.size()) != rest) return {};
  // The length is an object of its own right after the stream, so its number is found from the
  // stream's end.
  const std::string end = "\nendstream\nendobj\n" + std::to_string(*length_object) + " 0 obj\n";
  const std::size_t body_end = part.find(end, body);
  // Meaningless if the end was not found, and used only after the test for that.
  const std::size_t digits = body_end + end.size();
  const auto length = body_end == std::string_view::npos ? std::nullopt : NumberAt(part, digits);
  // Compressed bytes could happen to contain the text of `end`; the length then disagrees and the
  // page is given up.
  if (!length || *length != body_end - body) return {};

  const std::optional<std::string> content = Inflated(part.substr(body, *length));
  const std::optional<std::string> marked = content ? Marked(*content, page) : std::nullopt;
  std::optional<std::string> deflated = marked ? Deflated(*marked) : std::nullopt;
  if (!deflated) return {};
  std::string new_length = std::to_string(deflated->size());
  // Both places count in the unchanged `part`, the content before its length. The old number is
  // replaced with all its digits, since 998 may become 1012.
  return {{body, *length, std::move(*deflated)},
          {digits, std::to_string(*length).size(), std::move(new_length)}};
}

}  // namespace

std::vector<TPdfEdit> ActualTextEdits(std::string_view part, const TPageTexts& page) {
  // Spares a page without spans the search and the inflating.
  if (page.Spans.empty()) return {};
  try {
    return Edits(part, page);
  } catch (const std::exception&) {
    // The text layer never fails a file: the page stays as Qt wrote it.
    return {};
  }
}

}  // namespace quillmark
