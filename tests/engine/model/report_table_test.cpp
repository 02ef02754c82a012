/*
 * Fills a report table with values other than the defaults and checks that they survive cloning,
 * saving, assigning, inserting rows and undoing. The comparisons work on the lists of properties
 * that two tables would save, so a property lost on the way shows up as a difference. The undo
 * tests call the table's setters inside an editor, where each change is one step, and follow an
 * object that is handed between lists.
 */
#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/platform/controls/document_editor.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

/// Gives every stored property of a table and its first cell another value than its default.
void ChangeEverything(TKXReportTableItemInfo& table) {
  // Properties with default values are not stored, so one that is left out here would escape the
  // comparisons. A new stored property needs a value here and a higher count in the clone test.
  auto& rule = AddRule(table.RowGenerationRules, u"q", 1, 2);
  rule.Name = u"name";
  rule.HighlightColor = 0x80102030;
  rule.KeyFieldNames = u"a;b";
  rule.Essential = rule.CaseSensitive = true;
  rule.AllowSummaryCols = rule.AllowSummaryRows = false;
  rule.CopyFirstCol = rule.CopyColCount = rule.CopySpacingColCount = rule.CopyMaxCount = 3;
  for (const auto script : {kxrsOnStart, kxrsBeforeRecord, kxrsAfterRecord, kxrsOnEnd}) {
    // Each script gets its own number as text, so that two scripts exchanged in a copy are
    // noticed.
    rule.GetScript(script).Add(IntToStr(script));
  }
  auto& sub_rule = AddRule(rule.SubRules, u"sub", 1);
  sub_rule.SkipLeftColCount = sub_rule.SkipRightColCount = 2;
  sub_rule.MergeWithPrevious = true;

  TKXCrossTab& cross_tab = table.CrossTabulation;
  cross_tab.ColumnGenerationType = kxcgtRange;
  cross_tab.FirstRow = cross_tab.Column = cross_tab.MaxColCount = 4;
  cross_tab.TextForEmptyCells = u"-";
  cross_tab.HighlightColor = kNoColor;
  TKXCrossTabLevel& level = cross_tab.Levels.Add();
  level.FieldName = level.CaptionFieldName = level.DataQuery = level.DataQueryFieldName = u"f";
  // The limits are dates while the step is a plain number, so values of both types go through the
  // file format.
  level.MinValue = level.MaxValue = TDateTime{45000};
  level.Step = 1.0;
  level.CaseSensitive = level.ClearEmptySummaryCols = true;
  level.SortType = kxrstCaptionsDescending;
  level.MaxColCount = 5;

  table.Variables = {u"a=1"};
  table.QueriesVisible = table.Processed = true;
  TKXReportTableCellData& cell = table.Cell(0, 0);
  cell.SetDataQuery(u"cell query");
  cell.SetName(u"cell");
  cell.SetHighlightColor(0x40506070);
  cell.SetValue(2.5);
  // A cell refers to its visualizer by an id, not by a pointer. The visualizer is added to the
  // table's list first because that is where the id comes from.
  cell.SetVisualizerId(table.BackgroundVisualizers.Add<TKXReportBarVisualizer>().GetId());
  cell.SetColorChangerId(table.BackgroundColorChangers.Add().GetId());
}

TEST(ReportTable, CloneAndNativeFormatKeepEverything) {
  TTableReport report({"a|b"});
  ChangeEverything(report.Table);
  TKXMemoryStream stream;
  report.Document.SaveToStream(stream, kxdfKXF);
  TCustomKanthex loaded;
  loaded.LoadFromBytes(stream.Bytes(), kxdfKXF);
  const TKXItemPtr clone = report.Table.Clone();

  // Both copies must pass the same checks: the clone made in memory and the table read back from
  // the stream, which is the first item of its document.
  for (TCustomKXItemInfo* item : {clone.get(), &loaded.KXData().GetItem(0)}) {
    auto* copy = item->As<TKXReportTableItemInfo>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(SaveAllProperties(*copy), SaveAllProperties(report.Table));
    EXPECT_EQ(SaveAllProperties(copy->Cell(0, 0)), SaveAllProperties(report.Table.Cell(0, 0)));
    // The ids have to lead to the copy's own lists, and nested rules have to name the copy as
    // their table. A pointer still aimed at the source would dangle once the source is destroyed.
    EXPECT_EQ(copy->Cell(0, 0).GetVisualizer(), &copy->BackgroundVisualizers[0]);
    EXPECT_EQ(copy->Cell(0, 0).GetColorChanger(), &copy->BackgroundColorChangers[0]);
    EXPECT_EQ(copy->RowGenerationRules[0].SubRules[0].GetTable(), copy);
    // None of the properties is missing from the lists.
    EXPECT_EQ(SaveProperties(copy->RowGenerationRules[0]).size(), 20U);
    EXPECT_EQ(SaveProperties(copy->RowGenerationRules[0].SubRules[0]).size(), 5U);
    EXPECT_EQ(SaveProperties(copy->CrossTabulation).size(), 7U);
    EXPECT_EQ(SaveProperties(copy->CrossTabulation.Levels[0]).size(), 11U);
    EXPECT_EQ(SaveProperties(copy->Cell(0, 0)).size(), 7U);
    EXPECT_TRUE(SaveProperties(copy->Cell(0, 1)).empty());
  }
}

TEST(ReportTable, AssignPropertiesLeavesVisualizersAlone) {
  TKXReportTableItemInfo source(1, 1);
  ChangeEverything(source);
  TKXReportTableItemInfo target(1, 1);
  target.AssignProperties(source);
  // Assigned rules belong to the table that receives them, not to the one they came from.
  EXPECT_EQ(target.RowGenerationRules[0].GetTable(), &target);
  EXPECT_EQ(target.Variables, source.Variables);
  EXPECT_TRUE(target.CrossTabulation.HasLevels());
  EXPECT_TRUE(target.BackgroundVisualizers.IsEmpty());
  EXPECT_TRUE(target.BackgroundColorChangers.IsEmpty());
}

TEST(ReportTable, CellsPassOnTheirAttributesButNotTheirValues) {
  TKXReportTableItemInfo table(1, 2);
  ChangeEverything(table);
  // The row inserted at 1 is modelled on row 0: it takes over the name, the query and the
  // background, but its value starts out clear.
  table.InsertRows(1, 1, 0);
  TKXReportTableCellData& derived = table.Cell(1, 0);
  EXPECT_EQ(derived.Name(), u"cell");
  EXPECT_TRUE(derived.HasExtraBackground());
  EXPECT_TRUE(derived.Value().IsClear());

  // Resetting removes the background and keeps the data query. The cell in row 0, from which the
  // attributes came, must not change with it.
  derived.ResetProperties();
  EXPECT_FALSE(derived.HasExtraBackground());
  EXPECT_EQ(derived.DataQuery(), u"cell query");
  EXPECT_TRUE(table.Cell(0, 0).HasExtraBackground());

  table.Cell(0, 1).SetValue(7);
  // Called with false, this brings over the color but not the name, and the value 7 set before
  // stays.
  table.AssignCellAttributes(0, 1, table.Cell(0, 0), false);
  EXPECT_EQ(table.Cell(0, 1).HighlightColor(), 0x40506070U);
  EXPECT_EQ(table.Cell(0, 1).Name(), u"");
  EXPECT_EQ(table.Cell(0, 1).Value(), Variant(7));
  // What the two now share is copied at the first change.
  table.Cell(0, 1).SetHighlightColor(0xFF000000);
  table.Cell(0, 1).SetValue(8);
  EXPECT_EQ(table.Cell(0, 0).HighlightColor(), 0x40506070U);
  EXPECT_NE(table.Cell(0, 0).Value(), Variant(8));
  // The attributes of a plain table cell can't be assigned to a report cell, so the call throws.
  EXPECT_THROW(table.AssignCellAttributes(0, 1, TKXTableCellData(), false), EInvalidCast);
}

TEST(ReportTable, ARuleThatGoesIsNoLongerSelected) {
  TKXReportTableItemInfo table;
  // The selected rule lies two levels below the first top-level rule. Deleting the second
  // top-level rule does not concern it, but deleting the first destroys it along with its parents,
  // and the pointer has to be cleared or it would dangle.
  table.SelectedRule = &table.RowGenerationRules.Add().SubRules.Add().SubRules.Add();
  table.RowGenerationRules.Add();
  table.RowGenerationRules.Delete(1);
  EXPECT_NE(table.SelectedRule, nullptr);
  table.RowGenerationRules.Delete(0);
  EXPECT_EQ(table.SelectedRule, nullptr);
}

TEST(ReportTable, ConvertsTheLengthsOfItsVisualizers) {
  TTableReport report({""});
  auto& bar = report.Table.BackgroundVisualizers.Add<TKXReportBarVisualizer>();
  bar.MaxWidth = 2;
  report.Data().ConvertToDifferentUnits(kxsuTwips);
  // One unit becomes 15 twips, as for pixels at 96 to the inch (1440 / 96), so 2 becomes 30. The
  // table has to pass the conversion on to the visualizers in its lists.
  EXPECT_EQ(bar.MaxWidth, 30);
}

TEST(ReportTableUndo, EveryChangeIsOneStepThereAndBack) {
  TKXReportTableItemInfo other(1, 1);
  ChangeEverything(other);
  using Table = TKXReportTableItemInfo;
  // The order counts, since each change must alter the state left by the one before. Setting a
  // null cross-tab, for instance, has an effect because the line above it has just set one.
  const std::function<void(Table&)> kChanges[] = {
      [&](Table& table) { table.SetRowGenerationRules(other.RowGenerationRules); },
      [&](Table& table) { table.SetVariables(other.Variables); },
      [&](Table& table) { table.SetBackgroundVisualizers(other.BackgroundVisualizers); },
      [&](Table& table) { table.SetBackgroundColorChangers(other.BackgroundColorChangers); },
      [&](Table& table) { table.SetCrossTabulation(&other.CrossTabulation); },
      [&](Table& table) { table.SetCrossTabulation(nullptr); },
      [&](Table& table) { table.SetCellDataQuery(u"q", 0, 0); },
      [&](Table& table) { table.SetCellName(u"n", 0, 0); },
      [&](Table& table) { table.SetCellHighlightColor(0x80FF0000, 0, 0); },
      [&](Table& table) { table.SetCellVisualizer(5, 0, 0); },
      [&](Table& table) { table.SetCellColorChanger(6, 0, 0); },
      [&](Table& table) { table.AssignCellAttributes(0, 0, other.Cell(0, 0), true); },
  };
  TCustomKanthexEdit editor;
  // The paragraph in front gives the table an index other than 0, so a step that recorded the
  // wrong item would be noticed.
  editor.KXData().AddNL(u"before");
  Table& table = editor.KXData().AddItem(std::make_unique<Table>(1, 1));
  const auto state = [&] {
    return std::pair(SaveAllProperties(table), SaveAllProperties(table.Cell(0, 0)));
  };

  // Holds the state before the first change and after each one: 12 changes make 13 states.
  std::vector states = {state()};
  for (const auto& change : kChanges) {
    change(table);
    ASSERT_NE(state(), states.back());
    states.push_back(state());
  }
  // The last change replaced the ids 5 and 6 with those of the other table's cell. They resolve
  // here because the visualizers were copied earlier with their ids.
  EXPECT_NE(table.Cell(0, 0).GetVisualizer(), nullptr);
  // The condition lowers the index before the body runs: with 13 states the first undo is compared
  // with state 11 and the twelfth with state 0.
  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(state(), states[i]) << i;
  }
  // Adding the paragraph and the table left no steps of their own. That also keeps the reference
  // to the table valid, since no undo removes the item.
  EXPECT_FALSE(editor.Undo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(state(), states[i]) << i;
  }
}

TEST(ReportTableUndo, TheObjectsOfVariablesHaveOneOwnerAtATime) {
  TCustomKanthexEdit editor;
  auto& table = editor.KXData().AddItem(std::make_unique<TKXReportTableItemInfo>(1, 1));
  TStringList variables;
  variables.Add(u"logo=", std::make_unique<TStringList>());
  const TObject* object = variables.Object(0);

  // The object moves into the table and the argument keeps its line without it, so the two lists
  // can't both delete it.
  table.SetVariables(variables);
  EXPECT_EQ(variables.Object(0), nullptr);
  // Source and target are the same list here, so moving the object must not lose it. The call
  // still makes an undo step of its own.
  table.SetVariables(table.Variables);
  EXPECT_EQ(table.Variables.Object(0), object);
  // The argument lost its object in the first call, so the table now gets the line without one.
  // The old object passes to the undo step, which is why the plain pointer can still be compared
  // below.
  table.SetVariables(variables);
  EXPECT_EQ(table.Variables.Object(0), nullptr);

  // Undoing and redoing the change of the list to itself keeps its object too.
  const struct {
    bool (TCustomKanthexEdit::*step)();
    const TObject* object;
  } kSteps[] = {
      {&TCustomKanthexEdit::Undo, object}, {&TCustomKanthexEdit::Undo, object},
      {&TCustomKanthexEdit::Redo, object}, {&TCustomKanthexEdit::Redo, nullptr},
      {&TCustomKanthexEdit::Undo, object}, {&TCustomKanthexEdit::Undo, object},
  };
  // Three changes are in force at the start. The steps leave 2, 1, 2, 3, 2 and 1 of them, and the
  // object is absent only when all three apply.
  for (std::size_t i = 0; i < std::size(kSteps); ++i) {
    ASSERT_TRUE((editor.*kSteps[i].step)()) << i;
    ASSERT_EQ(table.Variables.Count(), 1) << i;
    EXPECT_EQ(table.Variables.Object(0), kSteps[i].object) << i;
  }
  // This takes back the first change, which had filled an empty list.
  ASSERT_TRUE(editor.Undo());
  EXPECT_TRUE(table.Variables.IsEmpty());
}

}  // namespace
}  // namespace quillmark
