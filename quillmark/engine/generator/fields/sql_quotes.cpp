/*
 * Scans the query's own text stretch by stretch and remembers in `closer_` what would end the part
 * that is open. `Read` carries this state from one call to the next, and `OpenQuote` reports it
 * for the two kinds of quotes.
 */
#include "quillmark/engine/generator/fields/sql_quotes.h"

#include <algorithm>

namespace quillmark {
namespace {

struct TDelimiters {
  std::u16string_view opener;
  std::u16string_view closer;
};

// A doubled quote needs no rule: it closes one part and opens the next.
constexpr TDelimiters kParts[] = {
    {u"'", u"'"}, {u"\"", u"\""}, {u"`", u"`"}, {u"[", u"]"}, {u"--", u"\n"}, {u"/*", u"*/"},
};

}  // namespace

void TKXSqlQuotes::Read(std::u16string_view text) {
  while (!text.empty()) {
    if (!closer_.empty()) {
      const std::size_t end = text.find(closer_);
      if (end == text.npos) return;
      text.remove_prefix(end + closer_.size());
      closer_ = {};
      continue;
    }
    const auto* part = std::ranges::find_if(
        kParts, [text](const TDelimiters& one) { return text.starts_with(one.opener); });
    if (part == std::end(kParts)) {
      text.remove_prefix(1);
    } else {
      text.remove_prefix(part->opener.size());
      // `closer_` views a string literal from `kParts`, so it outlives the text passed in.
      closer_ = part->closer;
    }
  }
}

std::optional<char16_t> TKXSqlQuotes::OpenQuote() const {
  if (closer_ == u"'" || closer_ == u"\"") return closer_.front();
  return std::nullopt;
}

}  // namespace quillmark
