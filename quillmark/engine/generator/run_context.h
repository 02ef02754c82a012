#pragma once

#include <memory>
#include <optional>

#include "quillmark/engine/generator/events.h"
#include "quillmark/engine/generator/session.h"

namespace quillmark {

class TCustomKanthex;
class TCustomKXData;
class TKXExpressionCalculator;
class TKXExpressionCallbacks;
class TKXFieldCache;
class TKXTableCellData;

/// A data query on its way from the template to the session.
struct TKXDataQuery {
  TKXUnicodeString Text;           ///< With its fields filled.
  const TObject* Owner = nullptr;  ///< What its problems are reported about: a rule, a cell, ...
  /// Null after a problem.
  std::unique_ptr<TKXReportQueryProcessor> Processor;
  bool Proceed = true;  ///< False when the run is to stop.
};

/// What the parts of one run share, and the way by which they reach one another. Here and in those
/// parts, a `bool` result tells whether the run goes on.
class TKXRunContext {
 public:
  explicit TKXRunContext(TCustomKXReportGenerator& generator);
  TKXRunContext(const TKXRunContext&) = delete;
  TKXRunContext& operator=(const TKXRunContext&) = delete;
  ~TKXRunContext();

  TCustomKXReportGenerator& Generator;
  TKXReportGenerationSession Session;

  // Telling the application

  bool ShowError(TKXReportGeneratorError code, const TObject* related_object,
                 std::u16string_view related_text = {});
  bool ShowDataQueryProgress(TKXRowGenerationCustomRule* rule, TKXReportTableCellData* cell,
                             TKXReportProgressStep step, int level, int percent);
  /// `kxrpsExecutingQuery`, at the level that the query is about to have.
  bool ShowExecutingQuery(TKXRowGenerationCustomRule* rule, TKXReportTableCellData* cell);
  /// `OnProcessRecord` for the record that the innermost query stands on.
  void FireProcessRecord(std::u16string_view data_query, TKXRowGenerationCustomRule* rule,
                         TKXReportTableCellData* cell);
  /// `OnRuleFinished` with the innermost query's processor.
  void FireRuleFinished(std::u16string_view data_query, TKXRowGenerationCustomRule& rule,
                        int first_row, int row_count);
  void FireGetField(std::u16string_view query_name, std::u16string_view field_name);
  /// Whether an exception that is under way came out of `OnError`, and so is not about any data.
  bool ErrorHandlerThrew() const { return error_handler_threw_; }

  // Data queries

  /// Fills the fields of a template's query, safely where they stand in quotes, and finds its
  /// processor. Reports `kxrgeNoQueryProcessor` when there is none.
  TKXDataQuery CreateQuery(std::u16string_view data_query, const TObject* owner);
  /// The same without that report.
  TKXDataQuery TryCreateQuery(std::u16string_view data_query, const TObject* owner);
  /// Whether the processor could be executed. If not, it is freed, `kxrgeQueryExecution` is
  /// reported and `query.Proceed` has the answer.
  bool ExecuteQuery(TKXDataQuery& query);

  // Filling. What is filled holds data, and must never be handed to these again.

  /// Fills the items from `first_item` on, with the tables among them.
  bool FillItems(TCustomKXData& data, int first_item = 0);
  /// The same for a cell, after its hint and the values for its visualizer and its color changer.
  bool FillCell(TKXTableCellData& cell);

  /// A null script is an empty one.
  bool ExecuteScript(const TStringList* script);

  // What fields and scripts work with

  /// The value; after a problem, nothing, and `ShowExpressionError` tells the application why.
  std::optional<Variant> Evaluate(std::u16string_view expression);
  bool ShowExpressionError(std::u16string_view related_text);

  TKXFieldCache& Fields() { return *fields_; }
  /// To load document values into.
  TCustomKanthex& ScratchDocument();

 private:
  void CreateQueryProcessor(TKXDataQuery& query);

  std::unique_ptr<TKXExpressionCallbacks> callbacks_;
  std::unique_ptr<TKXExpressionCalculator> calculator_;
  std::unique_ptr<TKXFieldCache> fields_;
  std::unique_ptr<TCustomKanthex> scratch_;
  bool error_handler_threw_ = false;
};

}  // namespace quillmark
