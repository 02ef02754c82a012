#pragma once

#include <string>

#include "quillmark/platform/data/data_set.h"

namespace quillmark {

/// Opens a data set and reads it from the start: "1,Tea;2,null".
inline std::string TextOf(TDataSet& data_set) {
  std::string text;
  data_set.Open();
  for (data_set.First(); !data_set.Eof(); data_set.Next()) {
    if (data_set.RecordIndex() > 0) text += ';';
    for (const auto& field : data_set.Fields()) {
      if (field->FieldNo() > 0) text += ',';
      text += field->IsNull() ? "null" : ToUtf8(field->AsString());
    }
  }
  return text;
}

}  // namespace quillmark
