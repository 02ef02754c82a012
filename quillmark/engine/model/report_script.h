#pragma once

#include <cstdint>

#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

class TFiler;

enum TKXReportScript : std::uint8_t { kxrsOnStart, kxrsBeforeRecord, kxrsAfterRecord, kxrsOnEnd };

/// The four scripts around the records of a rule or a document, a command to a line.
class TKXReportScripts {
 public:
  TStringList Script_OnStart;
  TStringList Script_BeforeRecord;
  TStringList Script_AfterRecord;
  TStringList Script_OnEnd;

  TStringList& GetScript(TKXReportScript script);
  const TStringList& GetScript(TKXReportScript script) const;

 protected:
  ~TKXReportScripts() = default;

  void DefineScripts(TFiler& filer);
};

}  // namespace quillmark
