#pragma once

#include <any>
#include <memory>

#include "quillmark/engine/core/field_type.h"
#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/stream.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

class TCustomKXData;
class TKXGraphicItemInfo;

/// A field's value on its way to the report. A field object may change any of it.
struct TKXFieldObjectValue {
  TKXUnicodeString Format;
  Variant Value;
  /// The content of a field of a stream kind; also where a picture or a document is handed back.
  std::unique_ptr<TStream> Stream;
  /// Starts empty, and reaches `ApplyToImageItem` if the result is a picture.
  std::any CustomData;
};

/// A plug-in that converts the values of fields whose type word names it, as in {Rating star}.
/// Runs in several threads may share one object. `allow_blobs` is False when the field is written
/// into a string, where pictures and documents cannot go.
class TKXReportCustomFieldObject : public TObject {
 public:
  /// The type that the object makes of a value of `input_type`; `kxrftUnknown` if it cannot.
  virtual TKXReportFieldType GetFieldType(std::u16string_view type_word,
                                          TKXReportFieldType input_type,
                                          bool allow_blobs) const = 0;

  /// Converts the value in place. False when it cannot.
  virtual bool GetValue(std::u16string_view type_word, TKXFieldObjectValue& value,
                        bool allow_blobs) = 0;

  /// Sets the properties of the picture item that was made from the object's stream.
  virtual void ApplyToImageItem(TKXGraphicItemInfo& /*item*/, TCustomKXData& /*data*/,
                                const std::any& /*custom_data*/) {}
};

}  // namespace quillmark
