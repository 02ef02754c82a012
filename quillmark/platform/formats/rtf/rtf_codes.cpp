/*
 * Builds the ASCII fragments of RTF output: escaped text, numbered control words and the
 * instructions of link fields. Text that goes into a link passes two stages, first replacing what
 * the field's own syntax would read, then `Escaped` for what RTF itself would read.
 */
#include "quillmark/platform/formats/rtf/rtf_codes.h"

#include <algorithm>

#include "quillmark/platform/formats/twips.h"

namespace quillmark::rtf {
namespace {

/// Inside quotes, a field reads a backslash as an escape, and any of these quotes as the end.
constexpr std::u16string_view kFieldSyntax = u"\\\"“”„‟«»";

bool IsFieldSyntax(char16_t c) { return kFieldSyntax.find(c) != std::u16string_view::npos; }

std::string AddressArgument(std::u16string_view address) {
  TKXUnicodeString encoded;
  for (const char16_t c : address) {
    if (!IsFieldSyntax(c)) {
      encoded += c;
      continue;
    }
    // A straight quote becomes %22, and a curly one three such codes, one for each of its UTF-8
    // bytes.
    for (const char byte : ToUtf8({&c, 1})) {
      encoded += u'%' + KXIntToHexW(static_cast<unsigned char>(byte), 2);
    }
  }
  return Escaped(encoded);
}

std::string HintArgument(std::u16string_view hint) {
  TKXUnicodeString plain(hint);
  // Backslashes go first, since `IsFieldSyntax` matches them too and would turn them into
  // apostrophes.
  std::ranges::replace(plain, u'\\', u'/');
  std::ranges::replace_if(plain, IsFieldSyntax, u'\'');
  return Escaped(plain);
}

}  // namespace

int SizeInTwips(const TKXStyle& style, TKXStyleLength length) {
  return std::max(OffsetInTwips(style, length), 0);
}

std::string Word(std::string_view name, int number) {
  return std::string(name).append(std::to_string(number));
}

void AppendEscaped(std::string& out, std::u16string_view text) {
  for (const char16_t c : text) {
    if (c > u'~') {
      // RTF takes a signed 16-bit number here, so U+F0B7 is written as -3913. The question mark is
      // what readers without Unicode support show instead.
      out += Word("\\u", static_cast<std::int16_t>(c));
      out += '?';
      continue;
    }
    if (c == u'\\' || c == u'{' || c == u'}') out += '\\';
    out += c < u' ' ? ' ' : static_cast<char>(c);
  }
}

std::string Escaped(std::u16string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

std::string BookmarkName(std::u16string_view name) { return AddressArgument(name); }

std::string LinkInstruction(std::u16string_view target, std::u16string_view hint) {
  target = Trim(target);
  // The switches keep two backslashes even in a raw string, because RTF reads the pair as one.
  std::string instruction = target.starts_with(u'#')
                                ? R"(HYPERLINK \\l ")" + BookmarkName(target.substr(1)) + '"'
                                : R"(HYPERLINK ")" + AddressArgument(target) + '"';
  if (!hint.empty()) instruction += R"( \\o ")" + HintArgument(hint) + '"';
  return instruction;
}

}  // namespace quillmark::rtf
