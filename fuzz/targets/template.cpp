// A text template: the document's data query in the first line, then the text. Its lines are
// paragraphs, and a form feed parts it from the script that runs at the start.

#include "fuzz/outputs.h"
#include "fuzz/sample_run.h"
#include "fuzz/targets.h"
#include "quillmark/engine/model/report_doc_object.h"

namespace quillmark::fuzz {

void FuzzTemplate(std::string_view input) {
  TCustomKanthex document;
  const TKXUnicodeString query = FromUtf8(TakeUntil('\n', input));
  document.LoadFromBytes(TakeUntil('\f', input), kxdfText);
  KXReportSetRootDataQuery(document, query);
  KXReportSetScriptAsString(document, kxrsOnStart, FromUtf8(input));
  RunOnSampleData(document);
  WriteEveryFormat(document.KXData());
}

}  // namespace quillmark::fuzz
