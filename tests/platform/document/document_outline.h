#pragma once

#include <string>

#include "quillmark/platform/document/native/native_format.h"

namespace quillmark {

/// The items on one line, "|" between them: "¶1 " opens a paragraph of style 1, "§" one on a new
/// page, "/" a line; "[-11]" is an item that is not text.
inline std::string Outline(const TCustomKXData& data) {
  std::string outline;
  for (int i = 0; i < data.GetItemCount(); ++i) {
    const TCustomKXItemInfo& item = data.GetItem(i);
    if (i > 0) outline += '|';
    if (data.IsParaStart(i)) {
      outline += (item.PageBreakBefore ? "§" : "¶") + std::to_string(item.ParaNo) + ' ';
    } else if (item.ParaNo != data.GetItem(i - 1).ParaNo) {
      outline += "(stray paragraph style)";
    } else if (item.Start == kxisLineBreak) {
      outline += '/';
    }
    const auto* text = item.As<TKXTextItemInfo>();
    outline += text ? ToUtf8(text->Text) : '[' + std::to_string(item.StyleNo) + ']';
  }
  return outline;
}

inline std::string NativeBytes(const TKanthexKXData& document) {
  TKXMemoryStream stream;
  WriteKXF(document, stream);
  return stream.Bytes();
}

}  // namespace quillmark
