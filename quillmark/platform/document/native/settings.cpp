/*
 * Describes the document's general settings once for both directions; whether they are loaded or
 * saved is up to the filer passed in.
 */
#include "quillmark/platform/document/native/settings.h"

#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void DefineDocumentSettings(TFiler& filer, TKanthexKXData& document) {
  TKXStyleUnits units = document.Style.GetUnits();
  // Must stay first: the new style sheet discards all style settings made before it.
  if (filer.Enumeration("Units", units, kxsuPixels, kxsuEMU)) document.Style = TKXStyle(units);
  filer.Property("SpacesInTab", document.Style.SpacesInTab, 0);
  if (document.Style.SpacesInTab > kMaxSpacesInTab) TFiler::ThrowInvalidValue("SpacesInTab");
  filer.Enumeration("SingleLine", document.Style.SingleLine, kxslWithLineGap, kxslAsWordProcessors);
  filer.Group("Page", [&](TFiler& group) { document.Page.DefineProperties(group); });
  filer.Property("DocObjects", document.DocObjects);
}

}  // namespace quillmark
