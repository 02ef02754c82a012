#pragma once

// These insert pictures and documents at a position in a text item, and move the position behind
// them. When nothing is inserted, text and position stay as they were.

#include <any>

#include "quillmark/engine/core/field_type.h"
#include "quillmark/platform/document/insertion.h"

namespace quillmark {

class TKXReportCustomFieldObject;

struct TKXBlobInsertion {
  bool Succeeded = false;
  bool FormatIsValid = true;  ///< If not, what could be read of it has been applied.
};

/// Fails when the stream holds no picture of the type; a type that names no kind of picture takes
/// any. `format` gives size, spacing and alignment; a field object sets all but the last itself.
TKXBlobInsertion InsertGraphic(TCustomKXData& data, TKXPosition& position, TStream& stream,
                               TKXReportFieldType type, std::u16string_view format,
                               TKXReportCustomFieldObject* field_object = nullptr,
                               const std::any& custom_data = {});

/// Inserts a copy of the object, if that is a `TKXGraphicFM`.
TKXBlobInsertion InsertObject(TCustomKXData& data, TKXPosition& position, const TObject* object,
                              std::u16string_view format);

/// Merges a document into the paragraph, by way of `scratch`. `format` names the attributes that
/// it takes from the text at the position. An empty stream is a success. Numbered lists keep their
/// numbers; only those of a native document go on from a like list before them.
TKXBlobInsertion InsertDocument(TCustomKXData& data, TCustomKanthex& scratch, TKXPosition& position,
                                TStream& stream, TKXReportFieldType type,
                                std::u16string_view format);

}  // namespace quillmark
