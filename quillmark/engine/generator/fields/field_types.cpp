/*
 * Maps type words to field types and decides how a value of one type is shown as another.
 * `AdjustFieldTypes` first tries to read the value directly as the requested type, then to convert
 * it after reading, and otherwise falls back to the value's own type.
 */
#include "quillmark/engine/generator/fields/field_types.h"

#include <utility>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::pair<std::u16string_view, TKXReportFieldType> kTypeWords[] = {
    {u"text", kxrftText},         {u"int", kxrftInteger},
    {u"float", kxrftFloat},       {u"bool", kxrftBoolean},
    {u"datetime", kxrftDateTime}, {u"date", kxrftDate},
    {u"time", kxrftTime},         {u"minutes", kxrftMinutes},
    {u"seconds", kxrftSeconds},   {u"mseconds", kxrftMilliseconds},
    {u"blob", kxrftBlob},         {u"ansimemo", kxrftAnsiMemo},
    {u"document", kxrftDocument}, {u"unicodememo", kxrftUnicodeMemo},
    {u"rtf", kxrftRTF},           {u"docx", kxrftDocX},
    {u"kxf", kxrftKXF},           {u"html", kxrftHTML},
    {u"markdown", kxrftMarkdown}, {u"image", kxrftGraphic},
    {u"bitmap", kxrftBitmap},     {u"gif", kxrftGif},
    {u"png", kxrftPng},           {u"jpeg", kxrftJpeg},
    {u"tiff", kxrftTiff},         {u"icon", kxrftIcon},
    {u"metafile", kxrftMetafile},
};

// Relies on the order of the enumeration: the date and time types must stay together between
// `kxrftDateTime` and `kxrftTime`.
bool IsMoment(TKXReportFieldType type) { return type >= kxrftDateTime && type <= kxrftTime; }

/// Whether the value is simply read as the other type.
bool IsReadAs(TKXReportFieldType value_type, TKXReportFieldType requested) {
  return requested == value_type || requested == kxrftText ||
         (IsMoment(value_type) && IsMoment(requested)) ||
         (IsStreamType(value_type) && IsStreamType(requested));
}

// Asked only after `IsReadAs` has said no, so requests for text or for the value's own type don't
// get here.
bool IsConvertedTo(TKXReportFieldType value_type, TKXReportFieldType requested) {
  switch (value_type) {
    case kxrftText:
      return !IsStreamType(requested);
    case kxrftInteger:
      // An integer can become a float or a boolean, but not a date or time.
      return !IsStreamType(requested) && !IsMoment(requested);
    case kxrftFloat:
      return requested == kxrftInteger || requested == kxrftBoolean;
    default:
      // Streams and moments convert to nothing at this point; what they can become is settled in
      // `IsReadAs`.
      return !IsStreamType(value_type) && !IsMoment(value_type);
  }
}

}  // namespace

// The fixed words are compared first, so the synonym can't take over one of them.
std::optional<TKXReportFieldType> GetFieldTypeByName(std::u16string_view type_word,
                                                     std::u16string_view kxf_text) {
  for (const auto& [word, type] : kTypeWords) {
    if (SameText(type_word, word)) return type;
  }
  if (SameText(type_word, kxf_text)) return kxrftKXF;
  return std::nullopt;
}

TKXAdjustedTypes AdjustFieldTypes(TKXReportFieldType value_type,
                                  TKXReportFieldType requested_type) {
  if (requested_type == kxrftUnknown) return {value_type, value_type};
  // Both types become the requested one: a date that is asked for as `kxrftDateTime` is read and
  // shown as that.
  if (IsReadAs(value_type, requested_type)) return {requested_type, requested_type};
  // The value keeps its own type for reading: text asked for as an integer gives text and integer.
  // A float asked for as a date passes neither test, so it stays a float and is marked as not
  // accepted.
  if (IsConvertedTo(value_type, requested_type)) return {value_type, requested_type};
  return {value_type, value_type, false};
}

}  // namespace quillmark
