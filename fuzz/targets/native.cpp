// A stored template: it is shown to its author, run, shown again and written.

#include "fuzz/outputs.h"
#include "fuzz/sample_run.h"
#include "fuzz/targets.h"

namespace quillmark::fuzz {

void FuzzNative(std::string_view input) {
  TCustomKanthex document;
  if (!TryRead(input, kxdfKXF, document.KXData())) return;
  ShowOnScreen(document.KXData());
  RunOnSampleData(document);
  ShowOnScreen(document.KXData());
  WriteEveryFormat(document.KXData());
}

}  // namespace quillmark::fuzz
