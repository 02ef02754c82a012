/*
 * Ties together what one report run shares: the session of open queries, the expression
 * calculator, the field cache and the application's event handlers. A data query goes from
 * template text to filled text and on to a processor in TryCreateQuery, CreateQuery adds the
 * report of a missing one, and ExecuteQuery runs it. Problems go through ShowError, whose answer
 * travels back to the callers as a bool or as the query's Proceed. Filling and scripts are passed
 * to free functions that get this object as their argument.
 */
#include "quillmark/engine/generator/run_context.h"

#include <algorithm>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/engine/expression/calculator.h"
#include "quillmark/engine/generator/expression_callbacks.h"
#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/string_fields.h"
#include "quillmark/engine/generator/item_walk.h"
#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/generator/scripts/script.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/runtime/class_registry.h"

namespace quillmark {
namespace {

/// Asks for the record set that a field of an open query holds.
constexpr std::u16string_view kDetailFieldPrefix = u"field";

/// Takes a word and its colon off the front of a data query, if it has them.
std::u16string_view ExtractQueryPrefix(std::u16string_view& data_query) {
  // Only a colon right behind the leading letters, hyphens and underscores makes a prefix.
  // "field:Orders" gives "field" and leaves "Orders", while "SELECT a:b" stops at the space and
  // stays whole.
  const auto* end = std::ranges::find_if_not(
      data_query, [](char16_t c) { return IsAsciiLetter(c) || c == u'-' || c == u'_'; });
  if (end == data_query.end() || *end != u':') return {};
  const std::u16string_view prefix(data_query.begin(), end);
  data_query.remove_prefix(prefix.size() + 1);
  return prefix;
}

}  // namespace

// The calculator's callbacks hold a raw pointer to callbacks_, so callbacks_ has to be declared
// before calculator_: it is then built first and destroyed last.
TKXRunContext::TKXRunContext(TCustomKXReportGenerator& generator)
    : Generator(generator),
      Session(generator.Variables),
      callbacks_(std::make_unique<TKXExpressionCallbacks>(*this)),
      calculator_(std::make_unique<TKXExpressionCalculator>(
          generator, std::bind_front(&TKXExpressionCallbacks::GetIdentifierValue, callbacks_.get()),
          &TKXExpressionCallbacks::FunctionInfoForExpr,
          std::bind_front(&TKXExpressionCallbacks::CalculateFunctionForExpr, callbacks_.get()))),
      fields_(std::make_unique<TKXFieldCache>(generator.Texts.KXF)) {}

// Defined here because the header only forward-declares the classes that the unique pointers
// delete.
TKXRunContext::~TKXRunContext() = default;

bool TKXRunContext::ShowError(TKXReportGeneratorError code, const TObject* related_object,
                              std::u16string_view related_text) {
  try {
    return Generator.ShowError(code, related_object, related_text);
  } catch (...) {
    // Noted before the rethrow, so that code further out that catches the exception can tell it
    // from one that the data caused. Nothing resets the flag.
    error_handler_threw_ = true;
    throw;
  }
}

bool TKXRunContext::ShowDataQueryProgress(TKXRowGenerationCustomRule* rule,
                                          TKXReportTableCellData* cell, TKXReportProgressStep step,
                                          int level, int percent) {
  return Generator.ShowDataQueryProgress(rule, cell, step, level, percent);
}

bool TKXRunContext::ShowExecutingQuery(TKXRowGenerationCustomRule* rule,
                                       TKXReportTableCellData* cell) {
  // The query is not in the session yet, hence the added one: with two queries open, it is
  // announced at level 3.
  return ShowDataQueryProgress(rule, cell, kxrpsExecutingQuery, Session.Count() + 1, 0);
}

void TKXRunContext::FireProcessRecord(std::u16string_view data_query,
                                      TKXRowGenerationCustomRule* rule,
                                      TKXReportTableCellData* cell) {
  if (!Generator.OnProcessRecord) return;
  const TKXReportGenerationSessionItem& query = Session.Top();
  Generator.OnProcessRecord(Generator, data_query, rule, cell, Session, query.RecNo,
                            *query.QueryProcessor);
}

void TKXRunContext::FireRuleFinished(std::u16string_view data_query,
                                     TKXRowGenerationCustomRule& rule, int first_row,
                                     int row_count) {
  if (!Generator.OnRuleFinished) return;
  // The processor comes from the top of the session, so the rule's query must still be open at
  // this point.
  Generator.OnRuleFinished(Generator, data_query, rule, Session, first_row, row_count,
                           *Session.Top().QueryProcessor);
}

void TKXRunContext::FireGetField(std::u16string_view query_name, std::u16string_view field_name) {
  if (Generator.OnGetField) Generator.OnGetField(Generator, query_name, field_name, Session);
}

TKXDataQuery TKXRunContext::CreateQuery(std::u16string_view data_query, const TObject* owner) {
  TKXDataQuery query = TryCreateQuery(data_query, owner);
  // When Proceed is already false, the run is stopping and a missing processor is not worth a
  // report. If the application chooses to go on after the report, Proceed is true while Processor
  // is null, so callers have to check both.
  if (query.Proceed && !query.Processor) {
    query.Proceed = ShowError(kxrgeNoQueryProcessor, owner, query.Text);
  }
  return query;
}

TKXDataQuery TKXRunContext::TryCreateQuery(std::u16string_view data_query, const TObject* owner) {
  TKXDataQuery query = {.Owner = owner};
  query.Proceed = ProcessDataQuery(*this, data_query, query.Text);
  if (query.Proceed) CreateQueryProcessor(query);
  return query;
}

void TKXRunContext::CreateQueryProcessor(TKXDataQuery& query) {
  if (Generator.OnCreateQueryProcessor) {
    // The application is asked first and sees the text with its prefix. A null answer leads on to
    // the built-in ways below.
    query.Processor = Generator.OnCreateQueryProcessor(Generator, query.Text);
    if (query.Processor) return;
  }
  // Only this view loses the prefix; query.Text stays whole for later error reports.
  std::u16string_view text = query.Text;
  const std::u16string_view prefix = ExtractQueryPrefix(text);
  if (prefix.empty()) {
    if (!Generator.DataProvider) return;
    query.Processor = Generator.DataProvider->CreateQueryProcessor(text);
  } else if (!SameText(prefix, kDetailFieldPrefix)) {
    query.Processor = CreateByClassName<TKXReportStandardQueryProcessor>(
        KXReportPluginManager().GetQueryProcessorClassName(prefix), text);
  } else if (const TKXFieldName name(text); const TKXDataField source = name.Find(Session)) {
    // The text behind the prefix is looked up as a field name in the session, and the processor
    // that owns the field supplies the nested record set.
    query.Processor = source.Processor->GetAsQueryProcessor(source.Field);
  } else {
    query.Proceed = name.ShowNotFound(*this, source);
  }
}

bool TKXRunContext::ExecuteQuery(TKXDataQuery& query) {
  // The processor is used without a check, so the caller must have made sure that there is one.
  if (query.Processor->Execute()) return true;
  // Freed before the report, so that a caller who is told to go on finds no processor to read
  // records from.
  query.Processor.reset();
  query.Proceed = ShowError(kxrgeQueryExecution, query.Owner, query.Text);
  return false;
}

bool TKXRunContext::FillItems(TCustomKXData& data, int first_item) {
  // The namespace is needed, because the member of the same name hides the free function here.
  return quillmark::FillItems(*this, data, first_item);
}

bool TKXRunContext::FillCell(TKXTableCellData& cell) {
  return ProcessCellValues(*this, cell) && FillItems(cell);
}

bool TKXRunContext::ExecuteScript(const TStringList* script) {
  return !script || script->IsEmpty() || quillmark::ExecuteScript(*this, *script);
}

std::optional<Variant> TKXRunContext::Evaluate(std::u16string_view expression) {
  return calculator_->Execute(expression);
}

bool TKXRunContext::ShowExpressionError(std::u16string_view related_text) {
  // The report comes first, but its answer is not enough: if a callback was stopped during the
  // evaluation, the run ends even when the application would go on.
  return ShowError(calculator_->GeneratorErrorCode(), calculator_.get(), related_text) &&
         !callbacks_->WasStopped();
}

TCustomKanthex& TKXRunContext::ScratchDocument() {
  // Created on first use and then shared. It is returned as the last user left it, without being
  // cleared.
  if (!scratch_) scratch_ = std::make_unique<TKXReportHelper>();
  return *scratch_;
}

}  // namespace quillmark
