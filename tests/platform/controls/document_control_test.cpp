/*
 * Covers loading, format detection and saving in a document control, and undo in its editor. A
 * load takes effect completely or not at all. In the editor tests, property changes made on a
 * nested table are recorded in the undo list of the control that holds it, and a TKXUndoSequence
 * joins the changes made during its lifetime into one step. Undo and Redo then move by whole
 * steps.
 */
#include <gtest/gtest.h>

#include "quillmark/platform/controls/document_editor.h"
#include "tests/support/table_checks.h"

namespace quillmark {
namespace {

using namespace std::string_view_literals;

TEST(DocumentControl, AFailedLoadChangesNothing) {
  TCustomKanthex document;
  document.LoadFromBytes("kept", kxdfText);
  // Breaks off inside the styles, after a complete settings block, so settings that were already
  // read must not show in the document either.
  const std::string damaged = "KXF 1\nsettings {\nUnits 1\n}\nstyles {\n";
  TKXMemoryStream stream(damaged);

  EXPECT_THROW(document.LoadFromBytes(damaged, kxdfKXF), EReadError);
  EXPECT_THROW(document.LoadFromFile("no such file.qm"), EReadError);
  EXPECT_THROW(document.SaveToFile("report.unknown"), EWriteError);
  // Text is allowed here as well, yet the damaged data is not loaded as text instead. This call
  // returns false where LoadFromBytes throws.
  EXPECT_FALSE(document.LoadFromStreamEx(stream, kxynaAuto, {kxdfText, kxdfKXF}));
  EXPECT_EQ(document.GetAllText(), u"kept");
  EXPECT_EQ(document.Style().GetUnits(), kxsuPixels);
}

TEST(DocumentControl, LoadedTablesBelongToIt) {
  TCustomKanthex document;
  document.KXData().AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  TKXMemoryStream stream;
  document.SaveToStream(stream, kxdfKXF);
  document.LoadFromBytes(stream.Bytes(), kxdfKXF);
  const auto* table = document.KXData().GetItem(0).As<TKXTableItemInfo>();
  EXPECT_EQ(table->Cell(0, 0).GetParentControl(), &document);
}

TEST(DocumentControl, DetectsOnlyTheAllowedFormats) {
  // A tag or version line counts at the front alone, though a blank line may precede it, and the
  // version must be followed by a line break. The sv suffix keeps the zero bytes, which would
  // otherwise end the string.
  const std::pair<std::string_view, std::optional<TKXDocFormat>> cases[] = {
      {"plain <b>text</b>", kxdfText},
      {"<none> of it", kxdfText},
      {"KXF 1 is a version", kxdfText},
      {"KXF 1\n", kxdfKXF},
      {"\n<!DOCTYPE html>", kxdfHTML},
      {"<P>text", kxdfHTML},
      {"{\\rtf1 text}", kxdfRTF},
      {"\xFF\xFE{\0\\\0r\0t\0f\0"sv, kxdfRTF},
      {"PK\x03\x04\x14\0\0\0\x08"sv, std::nullopt},
      {"\x01\x02\x03\x04\x05", std::nullopt},
  };
  for (const auto& [bytes, format] : cases) {
    EXPECT_EQ(DetectFormat(bytes, {kxdfText, kxdfHTML, kxdfRTF, kxdfKXF}), format) << bytes;
  }
  // With HTML as the one allowed format, text without a tag is accepted as HTML; RTF still needs
  // its opening.
  EXPECT_EQ(DetectFormat("no tag in front", {kxdfHTML}), kxdfHTML);
  EXPECT_EQ(DetectFormat("no braces", {kxdfRTF}), std::nullopt);
}

TEST(DocumentControl, PlainTextHasALineForEachParagraphAndRow) {
  TCustomKanthex document;
  document.LoadFromBytes(EncodeUtf16(u"Søn\ta\r\n\r\nb\n"), kxdfText);
  document.KXData().AddNL(u"hidden", 0, TCustomKXData::kSameParagraph).Hidden = true;
  // The line break inside "c\nd" is saved as a space so that a row stays on one line, and the "<"
  // cell leaves nothing after its tab. The hidden text is left out.
  FillGrid(document.KXData().AddItem(std::make_unique<TKXTableItemInfo>()), {"c\nd|e", "f|<"});
  TKXMemoryStream stream;
  document.SaveToStream(stream, kxdfText);
  EXPECT_EQ(stream.Bytes(), "Søn\ta\n\nb\nc d\te\nf\t\n");
}

class EditorTest : public testing::Test {
 protected:
  // Goes through the property setter, which records the change for undo; Opacity reads the cell
  // directly.
  void SetOpacity(int opacity) { inner_.SetCellIntProperty("Opacity", opacity, 0, 1); }
  int Opacity() const { return inner_.Cell(0, 1).Opacity; }

  TCustomKanthexEdit editor_;
  // The references are initialized in order of declaration, so the editor must come first and the
  // outer table before the inner one.
  TKXTableItemInfo& outer_ = editor_.KXData().AddItem(std::make_unique<TKXTableItemInfo>(2, 1));
  TKXTableItemInfo& inner_ = outer_.Cell(1, 0).AddItem(std::make_unique<TKXTableItemInfo>(1, 2));
};

TEST_F(EditorTest, UndoesAndRedoesWholeSequencesInNestedTables) {
  SetOpacity(1);
  {
    const TKXUndoSequence step(&editor_.UndoList());
    SetOpacity(2);
    SetOpacity(3);
    inner_.SetCellStrProperty("Hint", u"hint", 0, 1);
  }
  int changes = 0;
  editor_.OnChange = [&](TCustomKanthexEdit&) { ++changes; };
  EXPECT_TRUE(editor_.Undo());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Opacity(), 1);
  EXPECT_EQ(inner_.Cell(0, 1).Format->Hint, u"");
  EXPECT_TRUE(editor_.Redo());
  EXPECT_EQ(Opacity(), 3);
  EXPECT_FALSE(editor_.Redo());

  EXPECT_TRUE(editor_.Undo());
  SetOpacity(4);
  EXPECT_FALSE(editor_.Redo());
}

TEST_F(EditorTest, KeepsToItsLimitAndItsRefusals) {
  editor_.SetUndoLimit(2);
  for (const int opacity : {1, 2, 3}) SetOpacity(opacity);
  // A failed change must leave no record. With a limit of 2, the records from 1 to 2 and from 2 to
  // 3 remain, and undoing ends at 1; an extra record would push one out and end at 2.
  EXPECT_THROW(inner_.SetCellIntProperty("NoSuchProperty", 1, 0, 0), EReadError);

  editor_.ReadOnly = true;
  EXPECT_FALSE(editor_.Undo());
  editor_.ReadOnly = false;
  while (editor_.Undo()) {
  }
  EXPECT_EQ(Opacity(), 1);
}

TEST_F(EditorTest, AStepThatCannotBeUndoneWholeIsNotUndoneAtAll) {
  auto& second = editor_.KXData().AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  second.SetCellIntProperty("Opacity", 5, 0, 0);
  SetOpacity(1);
  {
    const TKXUndoSequence step(&editor_.UndoList());
    second.SetCellIntProperty("Opacity", 6, 0, 0);
    SetOpacity(2);
  }
  // Replaced without a record, so the change that is undone last has nothing to go back to.
  editor_.KXData().DeleteItems(1, 1);
  editor_.KXData().AddNL(u"no table");

  // Undo runs backwards: opacity 2 returns to 1, then the other record meets text where its table
  // was. The first part must be redone, so opacity reads 2 and the three steps stay on the list.
  EXPECT_THROW(editor_.Undo(), EInvalidCast);
  EXPECT_EQ(Opacity(), 2);
  EXPECT_EQ(editor_.UndoList().UndoCount(), 3);
  EXPECT_EQ(editor_.UndoList().RedoCount(), 0);
}

}  // namespace
}  // namespace quillmark
