#pragma once

#include "quillmark/platform/document/document_data.h"
#include "quillmark/platform/document/styles/paragraph_style.h"

namespace quillmark {

/// Which way the shown text of items [first, end) runs by its first letter; from text when it has
/// none.
TKXParaDirection DirectionOfText(const TCustomKXData& data, int first, int end);

/// The direction that a file states for the paragraph of items [first, end), whose style states
/// `stated`, when other programs take one that states none as left to right: right to left where it
/// runs so, left to right where it says so but its text would be read the other way, and nothing
/// otherwise.
TKXParaDirection DirectionToState(TKXParaDirection stated, const TCustomKXData& data, int first,
                                  int end);

}  // namespace quillmark
