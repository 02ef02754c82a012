/*
 * Turns a document into RTF bytes, and RTF into a text description, so that a test can compare a
 * document with its own round trip as two strings.
 */
#pragma once

#include "quillmark/platform/formats/rtf/rtf_reader.h"
#include "quillmark/platform/formats/rtf/rtf_writer.h"
#include "tests/support/document_description.h"

namespace quillmark {

inline std::string ToRtf(const TKanthexKXData& document) {
  TKXMemoryStream stream;
  WriteRtf(document, stream);
  return stream.Bytes();
}

/// What RTF carries of a document.
inline std::string DescribeAsRtf(const TKanthexKXData& document) {
  return Describe(document, {.Hints = false, .Opacity = false, .PictureBoxes = false});
}

inline std::string DescribeRtf(std::string_view rtf) {
  TKanthexKXData document;
  ReadRtf(rtf, document);
  return DescribeAsRtf(document);
}

inline std::string Hex(std::string_view bytes) {
  std::string hex;
  // The loop variable is unsigned, so byte 0x80 is converted as 128 and not as a negative number.
  for (const unsigned char byte : bytes) hex += ToUtf8(KXIntToHexW(byte, 2));
  return hex;
}

}  // namespace quillmark
