/*
 * Keeps the open queries as a stack and answers lookups by name or depth from its top, so that
 * inner queries hide outer ones. Push adds an item with a fresh Id, and Pop either removes it or
 * leaves it marked as finished. Lookups of queries, variables and record numbers pass over
 * finished items, while GetCrossTabValues still reads their matrices.
 */
#include "quillmark/engine/generator/session.h"

#include <algorithm>

#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

using Item = TKXReportGenerationSessionItem;

template <typename Predicate>
Item* FindInnermost(const std::vector<std::unique_ptr<Item>>& items, Predicate matches) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (matches(**item)) return item->get();
  }
  return nullptr;
}

std::optional<TKXVariableRef> FindIn(TStringList& variables, std::u16string_view name) {
  const int index = variables.IndexOfName(name);
  if (index < 0) return std::nullopt;
  return TKXVariableRef{&variables, index};
}

}  // namespace

TKXReportGenerationSession::~TKXReportGenerationSession() {
  // The innermost first: a nested record set may refer to the processor that it came from.
  while (!items_.empty()) items_.pop_back();
}

int TKXReportGenerationSession::UnfinishedCount() const {
  return static_cast<int>(
      std::ranges::count_if(items_, [](const auto& item) { return !item->IsFinished; }));
}

Item& TKXReportGenerationSession::Items(int index) const {
  CheckIndex(index, Count());
  return *items_[index];
}

// Items are allocated one by one, so the returned reference survives growth of the vector. Ids
// start at 1 and are not reused after a pop, so the default 0 belongs to no pushed item.
Item& TKXReportGenerationSession::Push(std::unique_ptr<TKXReportQueryProcessor> processor,
                                       TKXReportTableItemInfo* table, TKXReportTableCellData* cell,
                                       std::u16string_view name) {
  items_.push_back(std::make_unique<Item>(Item{.QueryProcessor = std::move(processor),
                                               .Table = table,
                                               .Cell = cell,
                                               .Name = TKXUnicodeString(name),
                                               .Id = ++last_id_}));
  return Top();
}

void TKXReportGenerationSession::Pop(bool mark_as_finished) {
  // Top is the last item, finished or not: after Pop(true) the next Pop() removes that same item
  // before the query around it.
  Top().IsFinished = true;
  if (!mark_as_finished) items_.pop_back();
}

Item* TKXReportGenerationSession::FindQuery(std::u16string_view name) const {
  // An empty name passes this test too and gives depth 0, while "^^" gives depth 2.
  if (name.find_first_not_of(u'^') == name.npos) return AtDepth(std::ssize(name));
  return FindInnermost(
      items_, [name](const Item& item) { return !item.IsFinished && SameText(item.Name, name); });
}

TKXReportQueryProcessor* TKXReportGenerationSession::GetQueryProcessor(
    std::u16string_view name) const {
  const Item* item = FindQuery(name);
  return item ? item->QueryProcessor.get() : nullptr;
}

Item* TKXReportGenerationSession::FindRootQuery() const {
  if (items_.empty() || items_.front()->Table || items_.front()->Cell) return nullptr;
  return items_.front().get();
}

std::optional<TKXVariableRef> TKXReportGenerationSession::FindVariable(
    std::u16string_view name) const {
  // The query of a cell carries its table as well, so that table's variables are found from there.
  // A table without the name does not end the search.
  const Item* owner = FindInnermost(items_, [name](const Item& item) {
    return !item.IsFinished && item.Table && FindIn(item.Table->Variables, name);
  });
  return FindIn(owner ? owner->Table->Variables : variables_, name);
}

std::optional<TKXUnicodeString> TKXReportGenerationSession::GetVariableValue(
    std::u16string_view name) const {
  const auto variable = FindVariable(name);
  if (!variable) return std::nullopt;
  return TKXUnicodeString(variable->Value());
}

std::optional<Variant> TKXReportGenerationSession::GetCrossTabField(
    std::u16string_view field_name) const {
  return CrossTab ? CrossTab->GetField(field_name) : std::nullopt;
}

std::optional<TKXCrossTabValuesRef> TKXReportGenerationSession::GetCrossTabValues(
    std::u16string_view field_name) const {
  // The innermost item with a matrix decides alone: if it is not ready or lacks the field, no
  // outer one is tried.
  const Item* owner =
      FindInnermost(items_, [](const Item& item) { return item.CrossTabValuesIfc != nullptr; });
  if (!owner || !owner->CrossTabValuesIfc->IsReady()) return std::nullopt;
  const int value_id = owner->CrossTabValuesIfc->GetValueID(field_name);
  if (value_id < 0) return std::nullopt;
  return TKXCrossTabValuesRef{owner->CrossTabValuesIfc.get(), value_id};
}

std::optional<int> TKXReportGenerationSession::GetRecNo(int depth) const {
  const Item* item = AtDepth(depth);
  if (!item) return std::nullopt;
  return item->RecNo;
}

std::optional<bool> TKXReportGenerationSession::IsFirstRecord(int depth) const {
  const Item* item = AtDepth(depth);
  if (!item) return std::nullopt;
  // Before the first record RecNo is -1, so the answer is false there, not empty.
  return item->RecNo == 0;
}

bool TKXReportGenerationSession::IsNestedInTable() const {
  return Count() > 1 && std::any_of(items_.begin(), items_.end() - 1,
                                    [](const auto& item) { return item->Table || item->Cell; });
}

// The short circuit lowers depth only at unfinished items. With A outermost, then a finished B,
// then C, depth 1 drops to 0 at C, skips B and matches A. A negative depth matches nothing.
Item* TKXReportGenerationSession::AtDepth(std::int64_t depth) const {
  return FindInnermost(items_,
                       [&depth](const Item& item) { return !item.IsFinished && depth-- == 0; });
}

}  // namespace quillmark
