#pragma once

#include <cstdint>

namespace quillmark {

/// What a field of a query holds, and what a template may ask it to be written as.
enum TKXReportFieldType : std::uint8_t {
  kxrftUnknown,
  kxrftText,
  kxrftInteger,
  kxrftFloat,
  kxrftBoolean,
  kxrftDateTime,
  kxrftDate,
  kxrftTime,
  kxrftMinutes,  ///< This and the next two are durations.
  kxrftSeconds,
  kxrftMilliseconds,
  kxrftBlob,         ///< A picture if it is recognized as one, else a document.
  kxrftAnsiMemo,     ///< 8-bit text in a stream.
  kxrftUnicodeMemo,  ///< UTF-16 text in a stream.
  kxrftDocument,     ///< A document of any supported format.
  kxrftRTF,
  kxrftDocX,
  kxrftKXF,
  kxrftHTML,
  kxrftMarkdown,
  kxrftGraphic,  ///< A picture of any supported kind.
  kxrftBitmap,
  kxrftGif,
  kxrftPng,
  kxrftJpeg,
  kxrftTiff,
  kxrftIcon,
  kxrftMetafile,
};

constexpr bool IsNumberType(TKXReportFieldType type) {
  return type == kxrftInteger || type == kxrftFloat;
}

/// The six kinds that are carried, and compared, as a `TDateTime`.
constexpr bool IsDateTimeType(TKXReportFieldType type) {
  return type >= kxrftDateTime && type <= kxrftMilliseconds;
}

/// The kinds that are read with `GetAsStream`: blobs, memos, documents and pictures.
constexpr bool IsStreamType(TKXReportFieldType type) { return type >= kxrftBlob; }

constexpr bool IsGraphicType(TKXReportFieldType type) { return type >= kxrftGraphic; }

}  // namespace quillmark
