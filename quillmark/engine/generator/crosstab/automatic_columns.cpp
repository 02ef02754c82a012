/*
 * Walks the records of a query and gathers the distinct values of each cross-tab level into a tree
 * of column nodes. The level fields are resolved first, since creating a node needs their types;
 * then each record descends from the root and adds the values that are new. Sorting comes last,
 * because the value indexes hold positions in order of arrival and no longer match the nodes
 * afterwards.
 */
#include "quillmark/engine/generator/crosstab/automatic_columns.h"

#include "quillmark/engine/generator/crosstab/value_index.h"
#include "quillmark/engine/model/report_table.h"

namespace quillmark {
namespace {

class TKXAutomaticColumnsBuilder {
 public:
  TKXAutomaticColumnsBuilder(TKXRunContext& run, const TKXReportTableItemInfo& table,
                             const TKXDataQuery& query)
      : run_(run),
        table_(table),
        query_(query),
        processor_(*query.Processor),
        groups_(table.CrossTabulation.ColumnGenerationType == kxcgtAutoGroup) {}

  TKXColumnTreeResult Build() {
    for (const TKXCrossTabLevel& level : table_.CrossTabulation.Levels) {
      if (const auto problem = AddLevel(level)) {
        return {nullptr, run_.ShowError(*problem, &level, level.FieldName)};
      }
    }
    auto root = CreateNode(0);
    // Records that are missing from the count are reported when the rule goes through them again.
    const int count = processor_.GetRecordCount();
    // The query already stands on the first record, so the move is skipped for record 0.
    for (int rec_no = 0; rec_no < count && (rec_no == 0 || processor_.MoveToNextRecord());
         ++rec_no) {
      if (!CollectRecord(*root)) return {nullptr, false};
    }
    if (!processor_.MoveToFirstRecord()) {
      return {nullptr, run_.ShowError(kxrgeQueryExecution, query_.Owner, query_.Text)};
    }
    if (const TKXCrossTabColumn* empty = FindEmptyNode(*root)) {
      return {nullptr, run_.ShowError(kxrgeCrossTabNoCrossTabColumns, &empty->CrossTab)};
    }
    Sort(*root);
    return {std::move(root)};
  }

 private:
  struct LevelFields {
    TKXFieldHandle value;
    TKXFieldHandle caption;
    TKXReportFieldType type;
  };

  std::optional<TKXReportGeneratorError> AddLevel(const TKXCrossTabLevel& level) {
    const TKXFieldHandle value = processor_.GetField(level.FieldName);
    if (!value) return kxrgeCrossTabUnknownField;
    const TKXReportFieldType type = processor_.GetFieldType(value);
    if (!IsKeyType(type)) return kxrgeFieldUnsupportedType;
    const bool has_caption = !level.CaptionFieldName.empty();
    // A caption field that is not found leaves a null handle and raises no error; `AddValue` then
    // stores no captions.
    fields_.push_back(
        {value, has_caption ? processor_.GetField(level.CaptionFieldName) : nullptr, type});
    return std::nullopt;
  }

  /// Without groups, a node comes with the one child that all its values will share.
  std::unique_ptr<TKXCrossTabColumn> CreateNode(int level_index) {
    auto node = std::make_unique<TKXCrossTabColumn>(table_, level_index);
    indexes_.emplace(node.get(),
                     TKXValueIndex({fields_[level_index].type}, node->CrossTab.CaseSensitive));
    // This recursion builds the whole chain down to the last level at once. With groups,
    // `CollectRecord` creates a child for each new value instead.
    if (!groups_ && !node->IsLastLevel) node->Children.push_back(CreateNode(level_index + 1));
    return node;
  }

  /// Adds the record's value to the node if it is new, and goes on with the levels below.
  bool CollectRecord(TKXCrossTabColumn& node) {
    const LevelFields& fields = fields_[node.LevelIndex];
    TKXValueIndex& index = indexes_.at(&node);
    Variant value = processor_.GetAsVariant(fields.value, true);
    std::optional<int> position = index.Find(value);
    // The index, `FieldValues` and, with groups, `Children` grow together, so one position serves
    // all three. With a limit of 2, the values A, B, A, C get the positions 0, 1, 0 and none.
    if (!position && node.GetValueCount() < node.CrossTab.MaxColCount) {
      position = index.Add(value);
      // The value is moved away here, so the index has to take it first.
      node.AddValue(std::move(value), processor_, fields.caption);
      if (groups_ && !node.IsLastLevel) node.Children.push_back(CreateNode(node.LevelIndex + 1));
    }
    if (!position && !run_.ShowError(kxrgeCrossTabTooManyColumns, &node.CrossTab)) return false;
    // With groups, a value that was refused has no child to descend into. Without them, the shared
    // child still takes the record's lower values.
    if (node.IsLastLevel || (groups_ && !position)) return true;
    return CollectRecord(node.GetChild(position.value_or(0)));
  }

  /// A level is empty only if it allows no columns, and then it is in every group.
  static const TKXCrossTabColumn* FindEmptyNode(const TKXCrossTabColumn& node) {
    if (node.FieldValues.empty()) return &node;
    return node.IsLastLevel ? nullptr : FindEmptyNode(node.GetChild(0));
  }

  void Sort(TKXCrossTabColumn& node) const {
    node.Sort(fields_[node.LevelIndex].type);
    for (const auto& child : node.Children) Sort(*child);
  }

  TKXRunContext& run_;
  const TKXReportTableItemInfo& table_;
  const TKXDataQuery& query_;
  TKXReportQueryProcessor& processor_;
  bool groups_;
  std::vector<LevelFields> fields_;
  // Keyed by node address, which stays the same while `Children` grows, since the nodes are held
  // through `unique_ptr`.
  std::unordered_map<const TKXCrossTabColumn*, TKXValueIndex> indexes_;
};

}  // namespace

TKXColumnTreeResult BuildAutomaticColumns(TKXRunContext& run, const TKXReportTableItemInfo& table,
                                          const TKXDataQuery& query) {
  return TKXAutomaticColumnsBuilder(run, table, query).Build();
}

}  // namespace quillmark
