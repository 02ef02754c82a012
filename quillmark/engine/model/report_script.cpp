/*
 * Maps each kind of script to its list of lines and passes the same four lists to a filer under
 * fixed names.
 */
#include "quillmark/engine/model/report_script.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

TStringList& TKXReportScripts::GetScript(TKXReportScript script) {
  // Casting const away is allowed because this object is not const here.
  return const_cast<TStringList&>(std::as_const(*this).GetScript(script));
}

const TStringList& TKXReportScripts::GetScript(TKXReportScript script) const {
  switch (script) {
    case kxrsOnStart:
      return Script_OnStart;
    case kxrsBeforeRecord:
      return Script_BeforeRecord;
    case kxrsAfterRecord:
      return Script_AfterRecord;
    // Takes kxrsOnEnd and any value outside the enumeration, so a list is always returned.
    default:
      return Script_OnEnd;
  }
}

void TKXReportScripts::DefineScripts(TFiler& filer) {
  filer.Property("Script_OnStart", Script_OnStart);
  filer.Property("Script_OnEnd", Script_OnEnd);
  filer.Property("Script_BeforeRecord", Script_BeforeRecord);
  filer.Property("Script_AfterRecord", Script_AfterRecord);
}

}  // namespace quillmark
