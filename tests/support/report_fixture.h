#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/tables/table.h"
#include "tests/support/fake_query_processor.h"
#include "tests/support/printers.h"
#include "tests/support/table_checks.h"

namespace quillmark {

/// One call of `OnError`.
struct TReportedError {
  TKXReportGeneratorError Code;
  TKXUnicodeString Text;

  bool operator==(const TReportedError&) const = default;
  friend void PrintTo(const TReportedError& error, std::ostream* out) {
    *out << "error " << static_cast<int>(error.Code) << " \"" << ToUtf8(error.Text) << '"';
  }
};

using TReportedErrors = std::vector<TReportedError>;
using TErrorCodes = std::vector<TKXReportGeneratorError>;

/// As `TextGrid` gives it.
using TTextGrid = std::vector<std::string>;

/// A template, a generator whose queries are served from `Queries`, and what a run reported.
class TTestReport {
 public:
  TTestReport() {
    Generator.OnCreateQueryProcessor = [this](auto&, std::u16string_view data_query) {
      const auto found = Queries.find(AskedQueries.emplace_back(data_query));
      return found == Queries.end() ? nullptr
                                    : std::make_unique<TFakeQueryProcessor>(found->second);
    };
    Generator.OnError = [this](auto&, TKXReportGeneratorError code, std::u16string_view text,
                               const TObject*, bool& proceed) {
      Errors.push_back({code, TKXUnicodeString(text)});
      proceed = !StopOnError;
    };
  }

  /// By the text of the query, once its fields are filled.
  std::map<TKXUnicodeString, TFakeQuery> Queries;
  bool StopOnError = false;

  std::vector<TKXUnicodeString> AskedQueries;
  TReportedErrors Errors;

  TCustomKanthex Document;
  TKXReportGenerator Generator;

  TKanthexKXData& Data() { return Document.KXData(); }

  /// Appends a paragraph for each line.
  void AddText(std::u16string_view text) { Data().AddTextNLW(text, 0, 0, 0); }

  /// Appends a table with these texts: `AddTable<TKXReportTableItemInfo>({{u"a", u"b"}})`.
  template <std::derived_from<TKXTableItemInfo> Table = TKXTableItemInfo>
  Table& AddTable(const std::vector<std::vector<std::u16string_view>>& rows) {
    Table& table = Data().AddItem(std::make_unique<Table>(static_cast<int>(rows.size()),
                                                          static_cast<int>(rows.at(0).size())));
    table.ForEachCell(
        [&](TKXTableCellData& cell, int row, int col) { cell.SetText(rows[row].at(col)); });
    return table;
  }

  bool Generate() { return Generator.Execute(Document); }

  /// The whole document, as UTF-8.
  std::string Text() const { return ToUtf8(Document.GetAllText()); }

  /// The grid of the document's table of that number; empty when there is none.
  TTextGrid Grid(int table_no = 0) {
    for (int i = 0; i < Data().GetItemCount(); ++i) {
      const auto* table = Data().GetItem(i).As<TKXTableItemInfo>();
      if (table != nullptr && table_no-- == 0) return TextGrid(*table);
    }
    return {};
  }

  TErrorCodes ErrorCodes() const {
    TErrorCodes codes;
    for (const TReportedError& error : Errors) codes.push_back(error.Code);
    return codes;
  }
};

/// For `TEST_F`. A table of cases makes a `TTestReport` for each instead.
class TReportFixture : public testing::Test, public TTestReport {};

}  // namespace quillmark
