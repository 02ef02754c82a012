#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

enum TKXReportCommand : std::uint8_t {
  kxrcUnknown,
  kxrcIfDef,
  kxrcIfNDef,
  kxrcIf,
  kxrcElse,
  kxrcEndIf,
  kxrcListReset,
  kxrcSet,
};

/// The command of a word such as "endif", in any case.
TKXReportCommand GetCommandByName(std::u16string_view name);

/// A command field without its "$", or a line of a script, divided behind its first word.
struct TKXCommandText {
  explicit TKXCommandText(std::u16string_view text);

  std::u16string_view Text;
  std::u16string_view Rest;
  TKXUnicodeString Word;
};

}  // namespace quillmark
