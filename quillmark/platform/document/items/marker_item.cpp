/*
 * Copies list markers and lists their properties for a filer.
 */
#include "quillmark/platform/document/items/marker_item.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

std::unique_ptr<TCustomKXItemInfo> TKXMarkerItemInfo::Clone() const {
  return std::make_unique<TKXMarkerItemInfo>(*this);
}

void TKXMarkerItemInfo::DefineProperties(TFiler& filer) {
  TCustomKXItemInfo::DefineProperties(filer);
  filer.Property("ListNo", ListNo, 0);
  filer.Property("ListLevel", ListLevel, 0);
  // Independent of UseStartFrom: a number set while that is false is still listed, though
  // TKXListCounter ignores it.
  filer.Property("StartFrom", StartFrom, 1);
  filer.Property("UseStartFrom", UseStartFrom, false);
}

}  // namespace quillmark
