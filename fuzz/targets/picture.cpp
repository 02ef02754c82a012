// A picture file, as a field or a document may hold it.

#include "fuzz/outputs.h"
#include "fuzz/targets.h"
#include "quillmark/platform/document/items/graphic_item.h"

namespace quillmark::fuzz {

void FuzzPicture(std::string_view input) {
  const std::optional<TKXGraphicFM> picture = TKXGraphicFM::Load(std::string(input));
  if (!picture) return;
  TKanthexKXData document;
  document.AddItem(std::make_unique<TKXGraphicItemInfo>(*picture));
  WriteEveryFormat(document);
}

}  // namespace quillmark::fuzz
