/*
 * Fills the fields of a document's items in place, one item after the other. FillItems first fills
 * an item's hint, link target and bookmark, then its content by kind: text goes through an item
 * rewriter, a report table through ProcessReportTable, another table cell by cell through the run.
 * ProcessCellValues fills a cell's hint and computes the values for its visualizer and color
 * changer. A false result means that the run is to stop, and it is handed up to the caller.
 */
#include "quillmark/engine/generator/item_walk.h"

#include "quillmark/engine/generator/fields/field_cache.h"
#include "quillmark/engine/generator/fields/field_kinds.h"
#include "quillmark/engine/generator/fields/item_rewriter.h"
#include "quillmark/engine/generator/fields/string_fields.h"
#include "quillmark/engine/generator/fields/value_string.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/engine/generator/scripts/commands.h"
#include "quillmark/engine/generator/tables/table_step.h"
#include "quillmark/engine/model/report_cell.h"
#include "quillmark/engine/model/report_table.h"
#include "quillmark/engine/visualizers/color_changer.h"
#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {
namespace {

bool FillInPlace(TKXRunContext& run, TKXUnicodeString& text) {
  if (!MayHoldFields(text)) return true;
  TKXUnicodeString filled;
  // The result is built in a second string because text is still being read. It replaces text even
  // after a stop, so the text then holds what was written until that point.
  const bool proceed = ProcessString(run, text, filled);
  text = std::move(filled);
  return proceed;
}

/// Leaves a value shared with the template's other copies, unless it has fields.
template <typename Shared>
bool FillShared(TKXRunContext& run, TSharedValue<Shared>& value, TKXUnicodeString Shared::*text) {
  return value.IsDefault() || !MayHoldFields((*value).*text) ||
         FillInPlace(run, value.Edit().*text);
}

bool ProcessItemStrings(TKXRunContext& run, TCustomKXItemInfo& item) {
  return FillShared(run, item.Strings, &TKXItemStrings::Hint) &&
         FillShared(run, item.Strings, &TKXItemStrings::LinkTarget) &&
         FillShared(run, item.Strings, &TKXItemStrings::Bookmark);
}

bool WritePendingText(TKXRunContext& run, TKXItemRewriter& rewriter) {
  const auto insert = [&](const TKXParsedField& field) {
    return field.Kind == TKXFieldKind::kCommand ? ProcessCommandField(run, rewriter, field.Text)
                                                : InsertField(run, field, rewriter);
  };
  while (!rewriter.Pending().empty()) {
    const TKXTemplatePiece piece = FirstPiece(rewriter.Pending());
    // The piece is taken off the pending text before its value is written, which also makes the
    // loop end. It is still used afterwards, so its text must stay readable after Skip.
    rewriter.Skip(piece.Length);
    if (!piece.IsField) {
      rewriter.WriteLine(piece.Text, kNoColor);
    } else if (!run.Fields().WithField(piece, insert)) {
      return false;
    }
  }
  return true;
}

// These two move `item_no` on to the last item that they have dealt with.

bool InsertFieldsInTextItem(TKXRunContext& run, TCustomKXData& data, int& item_no) {
  TKXItemRewriter rewriter(data, item_no);
  bool proceed = false;
  try {
    proceed = WritePendingText(run, rewriter);
  } catch (...) {
    // The rewriter is finished on success, on a stop and on an exception alike, here before the
    // exception travels on.
    rewriter.Finish();
    throw;
  }
  rewriter.Finish();
  // The walk goes on behind everything the values added: if item 4 has grown into items 4 to 6,
  // item_no becomes 6 and the loop continues with 7.
  item_no = rewriter.LastItemNo();
  return proceed;
}

bool FillTable(TKXRunContext& run, TKXTableItemInfo& table, int& item_no) {
  if (auto* report_table = table.As<TKXReportTableItemInfo>()) {
    TKXEnumStep step = {.ItemNo = item_no};
    const bool proceed = ProcessReportTable(run, *report_table, step);
    // Going back by one cancels the loop's increment, so the same index is visited again: 5
    // becomes 4, and the next pass looks at item 5.
    if (step.StopItem) --item_no;
    return proceed;
  }
  bool proceed = true;
  // The iteration itself does not end at a stop; the short circuit keeps the remaining cells from
  // being filled.
  table.ForEachCell(
      [&](TKXTableCellData& cell, int, int) { proceed = proceed && run.FillCell(cell); });
  return proceed;
}

bool ComputeValues(TKXRunContext& run, TKXReportTableCellData& cell) {
  TKXReportCustomValueVisualizer* visualizer = cell.GetVisualizer();
  TKXReportColorChangerItem* changer = cell.GetColorChanger();
  if (!visualizer && !changer) return true;

  TKXCellValue value;
  if (visualizer) {
    value = CalculateValueString(run, visualizer->ValueString);
    if (!value.Proceed) return false;
    visualizer->ProcessValue(value.Value);
  }
  // With only a color changer, nothing has been computed yet and the cell's value is set to null.
  cell.SetValue(value.Value);
  if (changer) {
    // When both share one value string, the value from above is used again, so the string is
    // evaluated and its errors are reported only once.
    if (!visualizer || changer->ValueString != visualizer->ValueString) {
      value = CalculateValueString(run, changer->ValueString);
    }
    changer->ProcessValue(value.Value);
  }
  cell.SetColorValue(std::move(value.Value));
  // A stop in the changer's own string shows only here, after the changer and the cell have been
  // given the value; a stop in the visualizer's string returns before either is touched.
  return value.Proceed;
}

}  // namespace

bool FillItems(TKXRunContext& run, TCustomKXData& data, int first_item) {
  bool proceed = true;
  // The item count is read anew on each pass and item_no is passed by reference, because filling
  // an item can change how many items there are.
  for (int item_no = first_item; proceed && item_no < data.GetItemCount(); ++item_no) {
    TCustomKXItemInfo& item = data.GetItem(item_no);
    if (!ProcessItemStrings(run, item)) return false;
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      proceed = !MayHoldFields(text->Text) || InsertFieldsInTextItem(run, data, item_no);
    } else if (auto* table = item.As<TKXTableItemInfo>()) {
      proceed = FillTable(run, *table, item_no);
    } else if (auto* box = item.As<TKXRectItemInfo>()) {
      proceed = FillInPlace(run, box->Alt);
    }
  }
  return proceed;
}

// The cast rests on typeid matching the exact class, which is why that class has to stay final.
// Other cells are done once their hint is filled.
bool ProcessCellValues(TKXRunContext& run, TKXTableCellData& cell) {
  if (!FillShared(run, cell.Format, &TKXCellFormat::Hint)) return false;
  // The class is final, and for every cell of a report a `dynamic_cast` would be felt.
  return typeid(cell) != typeid(TKXReportTableCellData) ||
         ComputeValues(run, static_cast<TKXReportTableCellData&>(cell));
}

}  // namespace quillmark
