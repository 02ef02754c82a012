#pragma once

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {

/// Text to be written as XML content or as an attribute's value. Control characters become spaces,
/// and other characters that XML forbids U+FFFD.
struct TXmlText {
  std::u16string_view Text;
};

/// A color to be written as RRGGBB, as it looks on white.
struct TXmlColor {
  TAlphaColor Color;
};

/// `<w:Name w:val="Value"/>`, for a value that needs no escaping or is one of the two above.
template <typename T>
struct TXmlValue {
  std::string_view Name;
  T Value;
};
template <typename T>
TXmlValue(std::string_view, T) -> TXmlValue<T>;

TOutputBuffer& operator<<(TOutputBuffer& out, TXmlText text);
TOutputBuffer& operator<<(TOutputBuffer& out, TXmlColor color);

template <typename T>
TOutputBuffer& operator<<(TOutputBuffer& out, const TXmlValue<T>& element) {
  return out << "<w:" << element.Name << " w:val=\"" << element.Value << "\"/>";
}

/// What `write(TOutputBuffer&)` writes, to be kept and used many times.
template <typename Write>
std::string CaptureXml(const Write& write) {
  TKXMemoryStream stream;
  TOutputBuffer out(stream);
  write(out);
  out.Flush();
  return stream.Bytes();
}

}  // namespace quillmark
