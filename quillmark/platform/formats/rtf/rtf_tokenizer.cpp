#include "quillmark/platform/formats/rtf/rtf_tokenizer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark::rtf {
namespace {

[[noreturn]] void ThrowCutShort() { throw EReadError("The RTF document is cut short"); }

bool IsSyntax(char c) { return c == '\\' || c == '{' || c == '}'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::string_view LeadingLetters(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[length]))) ++length;
  return text.substr(0, length);
}

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && IsDigit(static_cast<unsigned char>(text[0]));
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Setting bit 0x20 turns A to F into a to f: A is 0x41 and becomes 0x61, which gives 10.
  const int lower = c | 0x20;
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool IsParagraphWord(std::string_view word) {
  return word == "par" || word == "pard" || word == "sectd" || word == "trowd";
}

TKXUnicodeString Decode(const TToken& token, int code_page) {
  // RTF writes units above 32767 as negative numbers, and the cast brings them back: -3913 becomes
  // 0xF0B7.
  if (token.Kind == TTokenKind::kUnicode) return {static_cast<char16_t>(token.Number)};
  if (std::ranges::all_of(token.Text, [](unsigned char byte) { return byte < 0x80; })) {
    return {token.Text.begin(), token.Text.end()};
  }
  return FromCodePage(token.Text, code_page);
}

TToken TTokenizer::Next() {
  SkipLineEnds();
  if (rest_.empty()) ThrowCutShort();
  // The flag is cleared at every token, so only the one right behind the brace can open the group.
  const bool opens_group = std::exchange(at_group_start_, false);
  const bool is_optional = opens_group && rest_.starts_with("\\*");
  if (is_optional) {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \r\n", 2), rest_.size()));
    // Without a control word behind it, \* becomes a word of its own, so that the caller can still
    // skip the group as optional.
    if (PeekWord().empty()) return {.Text = "*", .IsOptional = true};
  }

  if (rest_[0] == '{') {
    if (Depth() == kMaxRtfGroupDepth) throw EReadError("The RTF groups are nested too deeply");
    Take();
    substitute_lengths_.push_back(substitute_lengths_.back());
    at_group_start_ = true;
    return {TTokenKind::kGroupStart};
  }
  if (rest_[0] == '}') {
    Take();
    // The outermost entry stays even when closing braces outnumber the groups, since back() needs
    // one.
    if (Depth() > 0) substitute_lengths_.pop_back();
    return {TTokenKind::kGroupEnd};
  }
  if (rest_[0] != '\\' || AtEscapedByte()) return TakeBytes();

  TToken token = TakeWord();
  token.IsOptional = is_optional;
  token.OpensGroup = opens_group;
  if (IsParagraphWord(token.Text)) ++paragraph_words_;
  if (token.Is("uc")) substitute_lengths_.back() = token.Number;
  if (!token.Is("u")) return token;
  SkipSubstitute();
  return {.Kind = TTokenKind::kUnicode, .Number = token.Number};
}

std::string_view TTokenizer::PeekWord() {
  SkipLineEnds();
  return rest_.starts_with('\\') ? LeadingLetters(rest_.substr(1)) : std::string_view();
}

void TTokenizer::SkipGroup() {
  ReadGroup([](const TToken&) {});
}

TKXUnicodeString TTokenizer::ReadText(int code_page) {
  TKXUnicodeString text;
  ReadGroup([&](const TToken& token) {
    // The word that opens the optional group has been taken by now, so this drops the rest of that
    // group.
    if (token.IsOptional) SkipGroup();
    if (token.IsText()) text += Decode(token, code_page);
  });
  return text;
}

void TTokenizer::SkipLineEnds() {
  while (!rest_.empty() && IsLineEnd(rest_[0])) rest_.remove_prefix(1);
}

char TTokenizer::Take() {
  if (rest_.empty()) ThrowCutShort();
  const char c = rest_[0];
  rest_.remove_prefix(1);
  return c;
}

bool TTokenizer::AtEscapedByte() const {
  return rest_.size() > 1 && rest_[0] == '\\' && (rest_[1] == '\'' || IsSyntax(rest_[1]));
}

char TTokenizer::TakeByte() {
  if (const char c = Take(); c != '\\') return c;
  if (const char c = Take(); c != '\'') return c;
  const int high = HexDigitValue(Take());
  const int low = HexDigitValue(Take());
  if (high < 0 || low < 0) throw EReadError("The RTF document has a damaged character code");
  // For \'e9 this is 14 * 16 + 9 = 233.
  return static_cast<char>(high * 16 + low);
}

// All neighbouring bytes are one token, because a character may take several.
TToken TTokenizer::TakeBytes() {
  bytes_.clear();
  while (!rest_.empty() && (!IsSyntax(rest_[0]) || AtEscapedByte())) {
    bytes_ += TakeByte();
    // A line end may stand between the bytes of one character, as when \'82 and \'a0 are on two
    // lines.
    SkipLineEnds();
  }
  return {TTokenKind::kBytes, bytes_};
}

TToken TTokenizer::TakeWord() {
  Take();
  TToken token = {.Text = LeadingLetters(rest_)};
  if (token.Text.empty()) {
    token.Text = rest_.substr(0, 1);
    // A backslash before a line end means the same as \par.
    if (IsLineEnd(Take())) token.Text = "par";
    return token;
  }
  rest_.remove_prefix(token.Text.size());
  // A minus with no digit behind it is left in the text.
  if (StartsWithDigit(rest_.substr(rest_.starts_with('-') ? 1 : 0))) token.Number = TakeNumber();
  // One space only ends the word; further ones are text.
  if (rest_.starts_with(' ')) Take();
  if (token.Text != "bin") return token;

  // The data is raw and may contain braces and backslashes, so it is taken by its length alone.
  if (token.Number < 0 || token.Number > std::ssize(rest_)) ThrowCutShort();
  const std::string_view data = rest_.substr(0, token.Number);
  rest_.remove_prefix(data.size());
  return {TTokenKind::kBinary, data};
}

int TTokenizer::TakeNumber() {
  const bool is_negative = rest_.starts_with('-');
  if (is_negative) Take();
  std::int64_t number = 0;
  while (StartsWithDigit(rest_)) {
    // Capping after each digit keeps the 64-bit sum from overflowing: 99999999999 ends as
    // 2147483647.
    number = std::min<std::int64_t>(number * 10 + (Take() - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(is_negative ? -number : number);
}

void TTokenizer::SkipSubstitute() {
  for (int left = substitute_lengths_.back(); left > 0; --left) {
    // A `\u` is never a substitute, though careless programs put one where that should be.
    if (PeekWord() == "u" || rest_.starts_with('{') || rest_.starts_with('}')) return;
    if (rest_.starts_with('\\') && !AtEscapedByte()) {
      TakeWord();
    } else {
      TakeByte();
    }
  }
}

}  // namespace quillmark::rtf
