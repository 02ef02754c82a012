/*
 * Turns the compared literals of a query into numbered parameters, so that queries which differ
 * only in those values come out as the same text. `LiftComparedValues` cuts the query into tokens
 * with `NextToken`, remembers the kind of the last one that was not blank, and replaces an integer
 * or a text that follows a comparison. The rest is copied as it stands: `a = 17 and b = 'x'`
 * becomes `a = ?1 and b = ?2`.
 */
#include "quillmark/platform/data/sql_literals.h"

#include <algorithm>
#include <charconv>

namespace quillmark {
namespace {

/// Far below SQLite's limit on parameters.
constexpr std::size_t kMaxValues = 100;

enum class TTokenKind : std::uint8_t { kBlank, kComparison, kInteger, kText, kParameter, kOther };

// `End` is the index just past the token. It lies beyond the token's start, which keeps the loop
// in `LiftComparedValues` moving.
struct TToken {
  TTokenKind Kind;
  std::size_t End;
};

bool IsWordChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes from 0x80 on count as letters, so a name in UTF-8 stays one token.
  return (byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') ||
         c == '_' || c == '$' || byte >= 0x80;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

/// Past the closing quote, where a doubled one stands for itself. Nothing if there is none.
std::optional<std::size_t> QuotedEnd(std::string_view sql, std::size_t at, char quote) {
  for (std::size_t i = at + 1; i < sql.size(); ++i) {
    if (sql[i] != quote) continue;
    // In `'it''s'` the quotes at 3 and 4 are passed as a pair, and the one at 6 closes the
    // literal, which gives 7.
    if (i + 1 < sql.size() && sql[i + 1] == quote) {
      ++i;
    } else {
      return i + 1;
    }
  }
  return std::nullopt;
}

/// SQLite's tokens, as far as they matter here: an unclosed quote or comment runs to the end.
TToken NextToken(std::string_view sql, std::size_t at) {
  const char c = sql[at];
  const char next = at + 1 < sql.size() ? sql[at + 1] : '\0';
  const auto span_while = [&](std::size_t from, auto&& keep) {
    while (from < sql.size() && keep(sql[from])) ++from;
    return from;
  };
  if (IsBlank(c)) return {TTokenKind::kBlank, span_while(at, IsBlank)};
  if (c == '-' && next == '-') {
    return {TTokenKind::kBlank, span_while(at, [](char d) { return d != '\n'; })};
  }
  if (c == '/' && next == '*') {
    // Starting behind the opening star keeps it from also serving as the closing one when a slash
    // follows at once.
    const std::size_t close = sql.find("*/", at + 2);
    return {TTokenKind::kBlank, close == std::string_view::npos ? sql.size() : close + 2};
  }
  if (c == '\'' || c == '"' || c == '`') {
    const std::optional<std::size_t> end = QuotedEnd(sql, at, c);
    if (!end) return {TTokenKind::kOther, sql.size()};
    return {c == '\'' ? TTokenKind::kText : TTokenKind::kOther, *end};
  }
  if (c == '[') {
    const std::size_t close = sql.find(']', at);
    return {TTokenKind::kOther, close == std::string_view::npos ? sql.size() : close + 1};
  }
  // The whole run is one token, so `1.5` or `0x1F` is not split into an integer and a rest.
  if ((c >= '0' && c <= '9') || (c == '.' && next >= '0' && next <= '9')) {
    // Reals, hexadecimals and what is not a number at all are all left as they are.
    const std::size_t end = span_while(at, [](char d) { return IsWordChar(d) || d == '.'; });
    const bool digits = std::all_of(sql.begin() + static_cast<std::ptrdiff_t>(at),
                                    sql.begin() + static_cast<std::ptrdiff_t>(end),
                                    [](char d) { return d >= '0' && d <= '9'; });
    return {digits ? TTokenKind::kInteger : TTokenKind::kOther, end};
  }
  // This has to come before the test for words, because `$` is a word character too.
  if (c == '?' || c == ':' || c == '@' || c == '$' || c == '#') {
    return {TTokenKind::kParameter, span_while(at + 1, IsWordChar)};
  }
  if (IsWordChar(c)) return {TTokenKind::kOther, span_while(at, IsWordChar)};
  if (c == '=') return {TTokenKind::kComparison, at + (next == '=' ? 2 : 1)};
  if (c == '!' && next == '=') return {TTokenKind::kComparison, at + 2};
  if (c == '<' || c == '>') {
    if (next == c) return {TTokenKind::kOther, at + 2};  // A shift.
    const bool two = next == '=' || (c == '<' && next == '>');
    return {TTokenKind::kComparison, at + (two ? 2 : 1)};
  }
  // A minus sign ends up here, so in `= -5` the 5 no longer follows a comparison and stays in the
  // text.
  return {TTokenKind::kOther, at + 1};
}

std::string Unquoted(std::string_view literal) {
  std::string text;
  // `NextToken` reports a text only when its quote is closed, so there are two quotes to subtract.
  text.reserve(literal.size() - 2);
  for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
    text += literal[i];
    if (literal[i] == '\'') ++i;
  }
  return text;
}

}  // namespace

std::optional<TSqlWithValues> LiftComparedValues(std::string_view sql) {
  TSqlWithValues lifted;
  lifted.Text.reserve(sql.size());
  TTokenKind before = TTokenKind::kOther;
  for (std::size_t at = 0; at < sql.size();) {
    const TToken token = NextToken(sql, at);
    const std::string_view text = sql.substr(at, token.End - at);
    at = token.End;
    // The numbers given out below could collide with those of the query's own parameters.
    if (token.Kind == TTokenKind::kParameter) return std::nullopt;

    bool lift = before == TTokenKind::kComparison && lifted.Values.size() < kMaxValues;
    if (lift && token.Kind == TTokenKind::kInteger) {
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // SQLite reads a larger one as a real.
      lift = error == std::errc() && end == text.data() + text.size();
      if (lift) lifted.Values.emplace_back(value);
    } else if (lift && token.Kind == TTokenKind::kText) {
      lifted.Values.emplace_back(Unquoted(text));
    } else {
      lift = false;
    }
    if (lift) {
      lifted.Text += '?';
      // The value has just been added, so the size is its number, counted from 1. Equal values
      // still get a parameter each.
      lifted.Text += std::to_string(lifted.Values.size());
      // Only a digit would join the parameter's number; a blank anywhere else could change how
      // SQLite reads what follows.
      if (at < sql.size() && sql[at] >= '0' && sql[at] <= '9') lifted.Text += ' ';
    } else {
      lifted.Text += text;
    }
    // Comments are blank tokens too, so one between `=` and 17 does not keep the 17 from being
    // lifted.
    if (token.Kind != TTokenKind::kBlank) before = token.Kind;
  }
  if (lifted.Values.empty()) return std::nullopt;
  return lifted;
}

}  // namespace quillmark
