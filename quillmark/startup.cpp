// Everything that the library registers, in one visible order. Loading the library runs it, so an
// application needs no call of its own.

#include "quillmark/engine/language/languages.h"
#include "quillmark/engine/plugins/char_code_calculator.h"
#include "quillmark/engine/plugins/median_calculator.h"
#include "quillmark/engine/providers/calendar_query_processor.h"

namespace quillmark {
namespace {

void StartUp() {
  RegisterBuiltInLanguages();
  RegisterCalendarQueryProcessor();
  RegisterCharFunction();
  RegisterMedianFunction();
}

void ShutDown() {
  UnRegisterMedianFunction();
  UnRegisterCharFunction();
  UnregisterCalendarQueryProcessor();
  UnregisterLanguages();
}

const struct TLibraryLifetime {
  TLibraryLifetime() { StartUp(); }
  ~TLibraryLifetime() { ShutDown(); }
} kLibraryLifetime;

}  // namespace
}  // namespace quillmark
