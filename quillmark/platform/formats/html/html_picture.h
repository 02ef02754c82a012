#pragma once

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/html/styled_element.h"

namespace quillmark {

/// The picture of an <img>; null unless a data: address holds a sound one. A picture that it
/// leaves out is noted.
std::unique_ptr<TKXGraphicItemInfo> ReadHtmlPicture(const TStyledElement& image,
                                                    TKXOmissions& omissions);

}  // namespace quillmark
