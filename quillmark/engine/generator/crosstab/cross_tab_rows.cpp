/*
 * Turns the records of a rule's query into table rows. A first pass finds the data column and the
 * row of each record, copies the template rows for a new key, and fills the data cells. A second
 * pass returns to the first record of each row and fills what needs the whole matrix: the cells
 * beside the cross-tab, the empty cells and the summaries. Both passes share the matrix, whose row
 * and range tell aggregates which cells to cover.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_rows.h"

#include <algorithm>

#include "quillmark/engine/generator/crosstab/column_locator.h"
#include "quillmark/engine/generator/crosstab/cross_tab_fields.h"
#include "quillmark/engine/generator/tables/cell_template.h"

namespace quillmark {
namespace {

constexpr int kNoRecord = TKXCrossTabRowInfo::kNoRecord;

/// To a visualizer and a color changer, an empty cell counts as 0.
void FillEmptyCell(TKXReportTableCellData& cell, std::u16string_view text) {
  cell.SetText(text);
  if (TKXReportCustomValueVisualizer* visualizer = cell.GetVisualizer()) {
    cell.SetValue(0);
    visualizer->ProcessValue(0);
  }
  if (TKXReportColorChangerItem* changer = cell.GetColorChanger()) {
    cell.SetColorValue(0);
    changer->ProcessValue(0);
  }
}

std::vector<TKXReportFieldType> TypesOf(const TKXReportQueryProcessor& processor,
                                        const std::vector<TKXFieldHandle>& fields) {
  std::vector<TKXReportFieldType> types;
  types.reserve(fields.size());
  for (const TKXFieldHandle field : fields) types.push_back(processor.GetFieldType(field));
  return types;
}

/// Goes through the records twice: first to fill the data cells, then, when all values are known,
/// from row to row for the headings, the empty cells and the summaries.
class TKXCrossTabRows {
 public:
  // Members are initialized in the order of their declaration, and later ones need earlier ones:
  // RowsOf(0) reads `first_row_`, `rule_` and `filler_`, and `key_` takes its size from
  // `key_fields_`. The row template is taken here, before any cell is filled.
  TKXCrossTabRows(const TKXCellFiller& filler, const TKXCrossTabLayout& layout,
                  TKXRowGenerationRule& rule, const TKXDataQuery& query, int row,
                  TKXCrossTabValues& matrix, std::vector<TKXFieldHandle> key_fields)
      : filler_(filler),
        run_(filler.Run),
        layout_(layout),
        rule_(rule),
        query_(query),
        matrix_(matrix),
        context_(run_.Session.Top()),
        processor_(*context_.QueryProcessor),
        first_row_(row),
        level_(run_.Session.UnfinishedCount()),
        records_(run_, query),
        progress_(run_, level_),
        row_template_(filler.Table, RowsOf(0)),
        columns_(layout.Tree(), processor_),
        key_fields_(std::move(key_fields)),
        key_(key_fields_.size()),
        row_index_(TypesOf(processor_, key_fields_), rule.CaseSensitive) {}

  TKXGeneratedRows Apply() {
    if (!ShowProgress(kxrpsApplying, 0)) return {};
    if (!records_.Run([this](int rec_no) { return PlaceRecord(rec_no); })) return {};

    matrix_.Ready = true;
    const bool proceed = CompleteRows();
    // The matrix may be kept for summary rows, which cover all of its rows; the range 0 to -1 is
    // empty until someone sets another.
    matrix_.RowIndex = TKXCrossTabValues::kAllRows;
    matrix_.SetRange(0, -1);
    if (!proceed) return {};

    const int row_count = RowCount() * rule_.RowCount;
    if (lost_position_) return row_count;
    if (!ShowProgress(kxrpsApplying, 100)) return {};
    // The first cross-tab row uses the template's rows in place, so they are left over only when
    // no row was made.
    if (row_count == 0) filler_.Table.DeleteRows(first_row_, rule_.RowCount);
    const bool goes_on = ShowProgress(kxrpsFinished, progress_.Percent());
    run_.FireRuleFinished(query_.Text, rule_, first_row_, row_count);
    return goes_on ? TKXGeneratedRows(row_count) : std::nullopt;
  }

 private:
  int RowCount() const { return static_cast<int>(matrix_.Rows.size()); }

  /// The table rows of a cross-tab row.
  TKXCellRange RowsOf(int index) const {
    return {first_row_ + index * rule_.RowCount, 0, rule_.RowCount, filler_.Table.GetColCount()};
  }

  bool PlaceRecord(int rec_no) {
    const auto [data_index, level] = columns_.Find();
    if (level && !run_.ShowError(kxrgeCrossTabUnknownField, level, level->FieldName)) return false;
    // A record without a column is skipped if the error lets the run go on.
    if (!data_index) return run_.ShowError(kxrgeCrossTabRecordDoesNotMatch, &run_.Session);

    const int row_index = FindOrAddRow(rec_no);
    int& record = matrix_.Rows[row_index].CrossTabRecordMap[*data_index];
    // The first record keeps the cell: if record 0 fills it, a later record 7 is reported and its
    // numbers are not stored.
    if (record != kNoRecord) return run_.ShowError(kxrgeCrossTabDuplicateRecords, &processor_);
    record = rec_no;
    matrix_.FillRecord(processor_, rec_no);
    run_.FireProcessRecord(query_.Text, &rule_, nullptr);
    return filler_.ProcessCells(layout_.DataBlock(*data_index).In(RowsOf(row_index))) &&
           StepProgress(rec_no);
  }

  int FindOrAddRow(int rec_no) {
    for (std::size_t i = 0; i < key_.size(); ++i) {
      key_[i] = processor_.GetAsVariant(key_fields_[i], true);
    }
    if (const std::optional<int> found = row_index_.Find(key_)) return *found;
    // The first row takes the template's own place; a later copy goes below the last one. With
    // `first_row_` 4, two table rows for each copy and three copies made, the next goes in at 4 +
    // 3 * 2 = 10.
    if (RowCount() > 0) row_template_.InsertAt(RowsOf(RowCount()).Row);
    matrix_.Rows.push_back({rec_no, TKXReportIntegerArray(layout_.DataCount(), kNoRecord)});
    // Rows and the index must grow together, because the number from Add serves as the position in
    // Rows.
    return row_index_.Add(key_);
  }

  bool CompleteRows() {
    for (int index = 0; index < RowCount(); ++index) {
      if (!MoveToRow(index)) {
        lost_position_ = true;
        return run_.ShowError(kxrgeQueryExecution, query_.Owner, query_.Text);
      }
      // The cells beside the cross-tab are filled first and see all data columns; CompleteRow then
      // narrows the range for each summary block.
      matrix_.SetRange(0, layout_.DataCount() - 1);
      run_.FireProcessRecord(query_.Text, &rule_, nullptr);
      matrix_.RowIndex = index;
      if (!CompleteRow(index)) return false;
      if (!StepProgress(std::int64_t{records_.RecordsVisited()} + index)) return false;
    }
    return true;
  }

  /// Rows are in the order of their first records, so after the first this only moves forward.
  bool MoveToRow(int index) {
    // The first pass has moved the processor on, so it has to go back once. On a row's first
    // record the key fields give that row's values. First records 2, 5 and 6 mean moves by 2, 3
    // and 1.
    if (index == 0 && !processor_.MoveToFirstRecord()) return false;
    const int from = index == 0 ? 0 : context_.RecNo;
    context_.RecNo = matrix_.Rows[index].FirstRecord;
    return context_.RecNo == from || processor_.MoveBy(context_.RecNo - from);
  }

  bool CompleteRow(int index) {
    const TKXCellRange rows = RowsOf(index);
    for (int row = rows.Row; row < rows.EndRow(); ++row) {
      if (!ProcessCellsBeside(filler_, layout_, row)) return false;
    }
    for (const TKXColumnBlock& block : layout_.Blocks()) {
      // Data cells with a record were filled in the first pass and are left alone. Summary columns
      // without any record are still computed, unless their level wants them cleared.
      const bool may_be_empty = !block.SummaryOf || block.SummaryOf->ClearEmptySummaryCols;
      if (may_be_empty && !HasRecordIn(index, block)) {
        FillEmptyCells(block.In(rows));
      } else if (block.SummaryOf) {
        matrix_.SetRange(block.FirstData, block.LastData);
        if (!filler_.ProcessCells(block.In(rows))) return false;
      }
    }
    return true;
  }

  bool HasRecordIn(int index, const TKXColumnBlock& block) const {
    const auto records = matrix_.GetIndexes(index);
    // LastData is included, hence the 1: a block from 3 to 5 ends its search before position 6.
    return std::any_of(records.begin() + block.FirstData, records.begin() + block.LastData + 1,
                       [](int record) { return record != kNoRecord; });
  }

  void FillEmptyCells(const TKXCellRange& range) const {
    for (int row = range.Row; row < range.EndRow(); ++row) {
      for (int col = range.Col; col < range.EndCol(); ++col) {
        if (TKXReportTableCellData* cell = filler_.Table.ReportCells(row, col)) {
          FillEmptyCell(*cell, filler_.Table.CrossTabulation.TextForEmptyCells);
        }
      }
    }
  }

  /// The work is one step for each record and one for each row.
  bool StepProgress(std::int64_t step) {
    // Added in 64 bits, as a large record count plus the rows could leave the range of `int`. The
    // total grows while the first pass adds rows.
    return progress_.Step(step, std::int64_t{records_.RecordCount()} + RowCount());
  }

  bool ShowProgress(TKXReportProgressStep step, int percent) {
    return run_.ShowDataQueryProgress(&rule_, nullptr, step, level_, percent);
  }

  const TKXCellFiller& filler_;
  TKXRunContext& run_;
  const TKXCrossTabLayout& layout_;
  TKXRowGenerationRule& rule_;
  const TKXDataQuery& query_;
  TKXCrossTabValues& matrix_;
  TKXReportGenerationSessionItem& context_;
  TKXReportQueryProcessor& processor_;
  int first_row_;
  int level_;
  TKXRecordLoop records_;
  TKXProgressMeter progress_;
  TKXCellTemplate row_template_;
  TKXColumnLocator columns_;
  std::vector<TKXFieldHandle> key_fields_;
  TKXReportVariantArray key_;  // Of the current record.
  TKXValueIndex row_index_;
  bool lost_position_ = false;
};

}  // namespace

TKXGeneratedRows ApplyCrossTabRule(const TKXCellFiller& filler, const TKXCrossTabLayout& layout,
                                   TKXRowGenerationRule& rule, const TKXDataQuery& query, int row,
                                   TKXCrossTabValues& matrix) {
  const TKXReportQueryProcessor& processor = *filler.Run.Session.Top().QueryProcessor;
  std::optional<std::vector<TKXFieldHandle>> key_fields = GetKeyFields(filler.Run, rule, processor);
  if (!key_fields) return {};
  // Has to come before the first record, since FillRecord stores values only for the fields that
  // the matrix knows.
  AddValueFields(matrix, rule, processor, *key_fields);
  if (!ForceRecordCount(filler.Run)) return ShowRecordCountIsRequired(filler.Run, rule);
  return TKXCrossTabRows(filler, layout, rule, query, row, matrix, std::move(*key_fields)).Apply();
}

bool ProcessCellsBeside(const TKXCellFiller& filler, const TKXCrossTabLayout& layout, int row) {
  const TKXCellRange& header = layout.Header();
  // With a header over columns 2 to 7 in a table of 10, this fills columns 0 and 1, then 8 and 9.
  // The right part is left out if the left one stops the run.
  return filler.ProcessCells({row, 0, 1, header.Col}) &&
         filler.ProcessCells(
             {row, header.EndCol(), 1, filler.Table.GetColCount() - header.EndCol()});
}

}  // namespace quillmark
