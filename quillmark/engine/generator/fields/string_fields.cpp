/*
 * Fills the fields of a string by taking it apart into literal pieces and fields. `Fill` copies
 * the literal pieces and sends the value of a field to a `TStringTarget`, which appends to the
 * same output. For a data query, the literal pieces also go through `TKXSqlQuotes`, whose state at
 * a field decides whether a quote is doubled in the value and how Null is written.
 */
#include "quillmark/engine/generator/fields/string_fields.h"

#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/field_kinds.h"
#include "quillmark/engine/generator/fields/sql_quotes.h"
#include "quillmark/engine/generator/run_context.h"

namespace quillmark {
namespace {

class TStringTarget final : public TKXFieldTarget {
 public:
  /// `quote`, if there is one, is written twice. In a data query, values are read back by the
  /// database.
  TStringTarget(TKXUnicodeString& output, std::optional<char16_t> quote, bool in_query)
      : output_(output), quote_(quote), in_query_(in_query) {}

  /// Between quotes, Null stays the empty text that it was; elsewhere, the query would be wrong.
  void WriteNull() override {
    if (in_query_ && !quote_) output_ += u"NULL";
  }
  bool WantsExactNumbers() const override { return in_query_; }

  void WriteLine(std::u16string_view text, TAlphaColor /*color*/) override { WriteLines(text); }

  void WriteLines(std::u16string_view text) override {
    for (const char16_t c : text) {
      output_ += c;
      // Without a quote, the comparison with the empty optional is false. Between single quotes,
      // O'Brien becomes O''Brien.
      if (c == quote_) output_ += c;
    }
  }

 private:
  TKXUnicodeString& output_;
  std::optional<char16_t> quote_;
  bool in_query_;
};

bool Fill(TKXRunContext& run, std::u16string_view text, TKXUnicodeString& output,
          TKXSqlQuotes* quotes) {
  while (!text.empty()) {
    const TKXTemplatePiece piece = FirstPiece(text);
    text.remove_prefix(piece.Length);
    if (!piece.IsField) {
      output += piece.Text;
      if (quotes) quotes->Read(piece.Text);
      continue;
    }
    // Made anew for each field, since the next one may stand in other quotes or in none.
    TStringTarget target(output, quotes ? quotes->OpenQuote() : std::nullopt, quotes != nullptr);
    const auto insert = [&](const TKXParsedField& field) {
      return InsertField(run, field, target);
    };
    if (!run.Fields().WithField(piece, insert)) {
      output += text;
      return false;
    }
  }
  return true;
}

}  // namespace

bool ProcessString(TKXRunContext& run, std::u16string_view text, TKXUnicodeString& output) {
  return Fill(run, text, output, nullptr);
}

bool ProcessDataQuery(TKXRunContext& run, std::u16string_view text, TKXUnicodeString& output) {
  TKXSqlQuotes quotes;
  return Fill(run, text, output, &quotes);
}

}  // namespace quillmark
