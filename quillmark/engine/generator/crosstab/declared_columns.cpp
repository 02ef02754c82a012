/*
 * Builds the column tree from the levels' own queries or ranges, not from the records of the
 * rules. BuildShared loads each level once and puts a single child under all values; BuildCascade
 * runs the next level's query anew for each value, with the values above it at hand through the
 * session. Both give null when there are no columns to make, and `proceed_` tells whether the run
 * may still go on.
 */
#include "quillmark/engine/generator/crosstab/declared_columns.h"

#include <algorithm>

#include "quillmark/engine/generator/crosstab/cross_tab_path.h"
#include "quillmark/engine/generator/crosstab/level_range.h"
#include "quillmark/engine/generator/crosstab/value_index.h"
#include "quillmark/engine/model/report_table.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

using TNode = std::unique_ptr<TKXCrossTabColumn>;

/// After `proceed_` has become false, the nodes that are returned no longer matter.
class TKXDeclaredColumnsBuilder {
 public:
  TKXDeclaredColumnsBuilder(TKXRunContext& run, const TKXReportTableItemInfo& table)
      : run_(run), table_(table), cross_tab_(table.CrossTabulation) {}

  TKXColumnTreeResult Build() {
    const bool cascades = cross_tab_.ColumnGenerationType == kxcgtDataQueryCascade;
    TNode root = cascades ? BuildCascade(0, nullptr) : BuildShared(0);
    if (!proceed_) return {nullptr, false};
    // The cascade's own count is tested too, since a cascade that was cut short returns null. A
    // shared tree is small but stands for many nodes: levels of 10, 20 and 5 values have 10 * 20 =
    // 200 on the last level.
    if (HasTooManyGroups(cascade_groups_) ||
        (root && HasTooManyGroups(root->GetFinalDescendantCount()))) {
      return {nullptr, run_.ShowError(kxrgeCrossTabTooManyTotalColumns, &table_)};
    }
    if (cascades && !root) Report(kxrgeCrossTabNoCrossTabColumns, table_);
    return {std::move(root), proceed_};
  }

 private:
  bool HasTooManyGroups(std::int64_t count) const {
    // A negative limit counts as 0, and none goes beyond what a table can hold.
    return count > std::clamp(cross_tab_.MaxColCount, 0, kMaxTableColumns);
  }

  /// Every value gets the same sub-columns, so each level is loaded once.
  TNode BuildShared(int level_index) {
    auto node = std::make_unique<TKXCrossTabColumn>(table_, level_index);
    const bool loaded = cross_tab_.UsesDataQueries() ? LoadQuery(*node) : LoadRange(*node);
    if (!proceed_ || !loaded) return nullptr;
    if (node->FieldValues.empty()) {
      Report(kxrgeCrossTabNoCrossTabColumns, node->CrossTab);
      return nullptr;
    }
    // One child serves all values; if it is null, the whole tree is given up.
    if (!node->IsLastLevel && !node->Children.emplace_back(BuildShared(level_index + 1))) {
      return nullptr;
    }
    return node;
  }

  /// Every value has the next level loaded for it, and is dropped if that gives nothing.
  TNode BuildCascade(int level_index, const TKXCrossTabPath* above) {
    auto node = std::make_unique<TKXCrossTabColumn>(table_, level_index);
    const TKXCrossTabPath loading(*node, TKXCrossTabPath::kNoValue, above);
    // Points to a local object, so it must not stay set after this call.
    const TScopedValue position(run_.Session.CrossTab, &loading);
    if (!LoadQuery(*node) || node->FieldValues.empty()) return nullptr;
    if (node->IsLastLevel) {
      ++cascade_groups_;
      return node;
    }
    // Each value needs its own place first, as DeleteValue removes value and child together. Going
    // backwards keeps the remaining indexes valid: if B is dropped from A, B, C, then C moves to
    // 1, and only 0 is still to come.
    node->Children.resize(node->FieldValues.size());
    for (int i = node->GetValueCount() - 1; i >= 0; --i) {
      if (!proceed_ || HasTooManyGroups(cascade_groups_)) return nullptr;
      const TKXCrossTabPath path(*node, i, above);
      node->Children[i] = BuildCascade(level_index + 1, &path);
      if (!node->Children[i]) node->DeleteValue(i);
    }
    // A conditional expression does not move a local by itself, hence std::move.
    return node->FieldValues.empty() ? nullptr : std::move(node);
  }

  bool LoadRange(TKXCrossTabColumn& node) {
    const TKXLevelRange range(node.CrossTab);
    const int most = node.CrossTab.MaxColCount;
    // If the run goes on, the values from the start of the range are still used, up to the cap
    // below.
    if (range.Count() > most) Report(kxrgeCrossTabTooManyColumns, node.CrossTab);
    // One value more than any table has room for is enough to make the cross-tab fail.
    const auto count = std::min<double>(range.Count(), std::min(most, kMaxTableColumns + 1));
    for (int i = 0; i < count; ++i) node.FieldValues.push_back(range[i]);
    return true;
  }

  /// False when the level's query could not be run.
  bool LoadQuery(TKXCrossTabColumn& node) {
    const TKXCrossTabLevel& level = node.CrossTab;
    TKXDataQuery query = run_.CreateQuery(level.DataQuery, &level);
    const bool executed = query.Proceed && query.Processor && run_.ExecuteQuery(query);
    proceed_ = query.Proceed;
    if (!executed) return false;

    const TKXFieldHandle field = query.Processor->GetField(level.ValueFieldName());
    // If the run goes on, this gives true with no values: BuildShared then reports missing
    // columns, and BuildCascade drops the value above.
    if (!field) return Report(kxrgeCrossTabUnknownField, level, level.FieldName);
    TKXFieldHandle caption;
    if (!level.CaptionFieldName.empty()) {
      caption = query.Processor->GetField(level.CaptionFieldName);
      if (!caption && !Report(kxrgeCrossTabUnknownField, level, level.CaptionFieldName)) {
        return false;
      }
    }
    const TKXReportFieldType type = query.Processor->GetFieldType(field);
    // Relies on the order of the enumerators: types outside these two bounds are refused.
    if (type < kxrftText || type > kxrftTime) {
      return Report(kxrgeFieldUnsupportedType, level, level.ValueFieldName());
    }
    return ReadValues(node, query, field, caption);
  }

  bool ReadValues(TKXCrossTabColumn& node, const TKXDataQuery& query, TKXFieldHandle field,
                  TKXFieldHandle caption) {
    const TKXCrossTabLevel& level = node.CrossTab;
    TKXReportQueryProcessor& processor = *query.Processor;
    TKXValueIndex seen({processor.GetFieldType(field)}, level.CaseSensitive);
    const int count = processor.GetRecordCount();
    for (int rec_no = 0; rec_no < count; ++rec_no) {
      // The executed query already stands on its first record.
      if (rec_no > 0 && !processor.MoveToNextRecord()) {
        // With an unknown count, failing to move is just the end of the records.
        return count == kUnknownRecordCount || Report(kxrgeQueryExecution, level, query.Text);
      }
      if (rec_no >= level.MaxColCount) return Report(kxrgeCrossTabTooManyColumns, level);
      Variant value = processor.GetAsVariant(field, true);
      // A repeated value gets no second column, and the caption of its first record stays.
      if (seen.Find(value)) continue;
      seen.Add(value);
      node.AddValue(std::move(value), processor, caption);
    }
    return true;
  }

  bool Report(TKXReportGeneratorError code, const TObject& object, std::u16string_view text = {}) {
    proceed_ = run_.ShowError(code, &object, text);
    return proceed_;
  }

  TKXRunContext& run_;
  const TKXReportTableItemInfo& table_;
  const TKXCrossTab& cross_tab_;
  bool proceed_ = true;
  int cascade_groups_ = 0;  // Counted on the way, so that a runaway cascade ends early.
};

}  // namespace

TKXColumnTreeResult BuildDeclaredColumns(TKXRunContext& run, const TKXReportTableItemInfo& table) {
  return TKXDeclaredColumnsBuilder(run, table).Build();
}

}  // namespace quillmark
