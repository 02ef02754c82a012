/*
 * Cuts a byte buffer into lines and parses each into a name, typed values and an optional opening
 * brace. All reading passes through `Next`, which also tracks how deep the blocks are nested;
 * `ReadProperty` and `ReadBlock` call each other to collect nested lines. The input is one forward
 * stream, so the block of a line has to be consumed before the line after it can be asked for.
 * Names are views into the bytes given to the reader, which must therefore outlive the lines.
 */
#include "quillmark/platform/document/native/line_reader.h"

#include <charconv>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

void SkipBlanks(std::string_view& text) {
  // With nothing but blanks left the search gives `npos`; the minimum turns that into the whole
  // length, since removing more than there is would be undefined.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view Take(std::string_view& text, std::size_t length) {
  // `substr` cuts an excessive length down to what is left, so callers may pass `npos` to take the
  // rest.
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view TakeWord(std::string_view& text) {
  return Take(text, text.find_first_of(kBlanks));
}

template <typename Number, typename... Base>
Number ParseNumber(std::string_view word, Base... base) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number, base...);
  // `from_chars` stops at the first character it can't use, so "12x" parses as 12 with `stop`
  // before `end`. An empty word or a number out of range sets `error`.
  if (error != std::errc() || stop != end) throw EReadError("A value is malformed");
  return number;
}

Variant ParseWord(std::string_view word) {
  if (word == "empty") return {};
  if (word == "null") return Null;
  if (word == "true" || word == "false") return word == "true";
  if (word.starts_with('@')) return TDateTime{ParseNumber<double>(word.substr(1))};
  if (word.ends_with('L')) return ParseNumber<std::int64_t>(word.substr(0, word.size() - 1));
  // The spelling decides the type: "5" is a 32-bit integer, "5L" a 64-bit one, "5.0" and "1e5" are
  // doubles. Unknown words such as "abc" land here too and fail in the number parser.
  if (word.find_first_not_of("-0123456789") != std::string_view::npos) {
    return ParseNumber<double>(word);
  }
  return ParseNumber<std::int32_t>(word);
}

/// Reads what follows a backslash.
char16_t TakeEscape(std::string_view& text) {
  const std::string_view kind = Take(text, 1);
  if (kind == "\"" || kind == "\\") return kind[0];
  if (kind == "n") return u'\n';
  if (kind != "u" || text.size() < 4) throw EReadError("A text has an unknown escape");
  return ParseNumber<std::uint16_t>(Take(text, 4), 16);
}

/// Reads what follows an opening quote.
TKXUnicodeString TakeText(std::string_view& text) {
  TKXUnicodeString result;
  while (true) {
    // Without a quote or backslash this takes everything, and the check below throws. Both are
    // ASCII, so the cut can't split a UTF-8 sequence.
    result += FromUtf8(Take(text, text.find_first_of("\"\\")));
    if (text.empty()) throw EReadError("A text has no closing quote");
    if (Take(text, 1) == "\"") return result;
    result += TakeEscape(text);
  }
}

TKXFLine ParseLine(std::string_view text) {
  TKXFLine line{TakeWord(text)};
  for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
    // The check runs before each further value, so a brace is accepted only as the last word.
    if (line.OpensBlock) throw EReadError("Something follows an opening brace");
    if (text.starts_with('"')) {
      text.remove_prefix(1);
      line.Values.emplace_back(std::u16string_view(TakeText(text)));
    } else if (const std::string_view word = TakeWord(text); word == "{") {
      line.OpensBlock = true;
    } else {
      line.Values.push_back(ParseWord(word));
    }
  }
  return line;
}

const Variant& ValueOfType(const TKXFLine& line, std::size_t index, TVarType type) {
  // The type must match exactly: "5L" is no `varInteger`, even though 5 would fit.
  if (index < line.Values.size() && line.Values[index].Type() == type) return line.Values[index];
  throw EReadError("\"" + std::string(line.Name) + "\" lacks a value, or has a wrong one");
}

}  // namespace

int TKXFLine::Integer(std::size_t index) const {
  return ValueOfType(*this, index, varInteger).ToInteger();
}

const TKXUnicodeString& TKXFLine::Text(std::size_t index) const {
  return ValueOfType(*this, index, varString).Text();
}

bool TKXFLineReader::AtEnd() const {
  return rest_.find_first_not_of(kBlanks) == std::string_view::npos;
}

std::optional<TKXFLine> TKXFLineReader::Next() {
  TKXFLine line = ParseLine(NextNonBlankLine());
  if (line.Name == "}" && line.Values.empty() && !line.OpensBlock) {
    --depth_;
    return std::nullopt;
  }
  // The limit also bounds the recursion of `ReadBlock` and `ReadProperty`, which goes one step
  // deeper with each block.
  if (line.OpensBlock && ++depth_ > kMaxBlockDepth) throw EReadError("Blocks are nested too deep");
  return line;
}

TKXFLine TKXFLineReader::Expect(std::string_view name, bool opens_block) {
  std::optional<TKXFLine> line = Next();
  if (!line || line->Name != name || line->OpensBlock != opens_block) {
    throw EReadError("\"" + std::string(name) + "\" is expected");
  }
  return std::move(*line);
}

void TKXFLineReader::ExpectEndOfBlock() {
  if (Next()) throw EReadError("A block holds more than was announced");
}

TProperty TKXFLineReader::ReadProperty(TKXFLine line) {
  TProperties children = ReadBlock(line);
  return {std::string(line.Name), std::move(line.Values), std::move(children)};
}

TProperties TKXFLineReader::ReadBlock(const TKXFLine& line) {
  TProperties properties;
  if (!line.OpensBlock) return properties;
  while (std::optional<TKXFLine> inner = Next()) {
    properties.push_back(ReadProperty(std::move(*inner)));
  }
  return properties;
}

std::string_view TKXFLineReader::NextNonBlankLine() {
  while (!rest_.empty()) {
    std::string_view line = Take(rest_, rest_.find('\n'));
    // Drops the line feed; after a last line without one there is nothing to take. Blank lines are
    // counted too, which keeps the number true to the file.
    Take(rest_, 1);
    ++line_number_;
    SkipBlanks(line);
    if (!line.empty()) return line;
  }
  throw EReadError("The document ends too early");
}

}  // namespace quillmark
