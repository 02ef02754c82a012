/*
 * Checks the report settings that a document keeps in a single object in its list of objects.
 * Reading them works without that object, the first write creates it, and it is saved and loaded
 * with the document. When the last argument of a setter is true, the change goes through the
 * editor, which can undo it or refuse it.
 */
#include "quillmark/engine/model/report_doc_object.h"

#include <gtest/gtest.h>

#include "quillmark/platform/controls/document_editor.h"

namespace quillmark {
namespace {

TEST(ReportDocObject, IsCreatedByWritingAndStoredWithTheDocument) {
  TCustomKanthex original;
  EXPECT_EQ(KXReportGetRootDataQuery(original), u"");
  EXPECT_EQ(KXReportGetScript(original, kxrsOnEnd), nullptr);
  // The reads above answered with defaults and created nothing; passing false here asks for the
  // object without creating it.
  EXPECT_EQ(GetKXReportDocObject(original, false), nullptr);

  KXReportSetHighlightRules(original, true);
  KXReportSetRootDataQuery(original, u"select 1");
  KXReportSetPageBreaksBetweenCopies(original, true);
  KXReportSetScriptAsString(original, kxrsAfterRecord, u"a\r\nb");
  TKXMemoryStream stream;
  original.SaveToStream(stream, kxdfKXF);

  TCustomKanthex copy;
  copy.LoadFromBytes(stream.Bytes(), kxdfKXF);
  EXPECT_EQ(copy.GetDocObjects().Count(), 1);
  EXPECT_TRUE(KXReportGetHighlightRules(copy));
  EXPECT_EQ(KXReportGetRootDataQuery(copy), u"select 1");
  EXPECT_TRUE(KXReportGetPageBreaksBetweenCopies(copy));
  EXPECT_EQ(*KXReportGetScript(copy, kxrsAfterRecord), (TStringList{u"a", u"b"}));
  // Once the object exists, a script that was not set is an empty list. Without the object it is
  // null, as above, so callers have to deal with both.
  EXPECT_TRUE(KXReportGetScript(copy, kxrsBeforeRecord)->IsEmpty());
}

TEST(ReportDocObject, ChangesAreUndoneAndRedone) {
  TCustomKanthexEdit editor;
  KXReportSetRootDataQuery(editor, u"old");
  KXReportSetScriptAsString(editor, kxrsOnStart, u"old");
  KXReportSetRootDataQuery(editor, u"old", true);
  KXReportSetScript(editor, kxrsOnStart, KXReportGetScript(editor, kxrsOnStart), true);
  // The first two writes are not meant to be undoable, and the next two set what is already there,
  // so none of the four leaves a step.
  EXPECT_EQ(editor.UndoList().UndoCount(), 0);

  KXReportSetRootDataQuery(editor, u"new", true);
  KXReportSetPageBreaksBetweenCopies(editor, true, true);
  // A null script clears the list, which the count of 0 after redoing confirms.
  KXReportSetScript(editor, kxrsOnStart, nullptr, true);
  EXPECT_EQ(editor.UndoList().UndoCount(), 3);
  const auto settings = [&] {
    return std::tuple(KXReportGetRootDataQuery(editor), KXReportGetPageBreaksBetweenCopies(editor),
                      KXReportGetScript(editor, kxrsOnStart)->Count());
  };
  while (editor.Undo()) continue;
  // Undoing ends at the values written without an undo step, not at the defaults.
  EXPECT_EQ(settings(), std::tuple(u"old", false, 1));
  while (editor.Redo()) continue;
  EXPECT_EQ(settings(), std::tuple(u"new", true, 0));
}

TEST(ReportDocObject, AnEditorMayRefuseAChange) {
  TCustomKanthexEdit editor;
  int changes = 0;
  editor.OnChange = [&](auto&) { ++changes; };
  KXReportSetRootDataQuery(editor, u"first", true);
  editor.ReadOnly = true;
  KXReportSetRootDataQuery(editor, u"second", true);
  EXPECT_EQ(KXReportGetRootDataQuery(editor), u"first");
  // The refused write is silent: it neither throws nor counts as a change, so the single call
  // comes from the first write.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace quillmark
