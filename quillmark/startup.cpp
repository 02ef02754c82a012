// Everything that the library registers, in one visible order. Loading the library runs it, so an
// application needs no call of its own.

#include "quillmark/engine/language/languages.h"
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/engine/model/report_table.h"
#include "quillmark/engine/plugins/char_code_calculator.h"
#include "quillmark/engine/plugins/median_calculator.h"
#include "quillmark/engine/plugins/sample_field_objects.h"
#include "quillmark/engine/providers/calendar_query_processor.h"
#include "quillmark/engine/shapes/shape_item.h"
#include "quillmark/engine/visualizers/visualizers.h"
#include "quillmark/platform/document/items/item_registry.h"

namespace quillmark {
namespace {

// Each call here has its counterpart in ShutDown, so a registration added to one needs its reverse
// in the other.
void StartUp() {
  RegisterBuiltInLanguages();
  RegisterClass<TKXReportDocObject>();
  RegisterVisualizerClasses();
  RegisterKanthexItemClass<TKXReportTableItemInfo>(kxsReportTable);
  RegisterCharFunction();
  RegisterCalendarQueryProcessor();
  RegisterMedianFunction();
  RegisterSampleFieldObjects();
  RegisterKanthexItemClass<TKXShapeItemInfo>(kxsShape);
}

// Undoes StartUp in exactly the opposite order, so that whatever was registered later is gone
// before the things registered ahead of it.
void ShutDown() {
  UnregisterKanthexItemClass(kxsShape);
  UnregisterSampleFieldObjects();
  UnregisterMedianFunction();
  UnregisterCalendarQueryProcessor();
  UnregisterCharFunction();
  UnregisterKanthexItemClass(kxsReportTable);
  UnregisterVisualizerClasses();
  UnRegisterClass<TKXReportDocObject>();
  UnregisterLanguages();
}

// Its constructor runs during static initialization, whose order between source files is not
// fixed: nothing in StartUp may count on another file's global being constructed already. An
// exception that escapes there ends the program.
const struct TLibraryLifetime {
  TLibraryLifetime() { StartUp(); }
  ~TLibraryLifetime() { ShutDown(); }
} kLibraryLifetime;

}  // namespace
}  // namespace quillmark
