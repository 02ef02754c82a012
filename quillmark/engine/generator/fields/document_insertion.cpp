/*
 * Merges a document from a stream into the text item at a position. A native stream that takes no
 * font attributes from the report is inserted directly. Other streams are loaded into the scratch
 * control, adjusted there, saved to memory in native form and inserted from that copy, so
 * formatted content of either origin ends in the same insertion step. Content that loads as plain
 * text leaves this path early and is written as text.
 */
#include <set>

#include "quillmark/engine/formatting/property_string.h"
#include "quillmark/engine/generator/fields/blob_insertion.h"
#include "quillmark/engine/generator/fields/text_insertion.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/items/marker_item.h"

namespace quillmark {
namespace {

// The field type limits which formats are accepted, and the caller needs the one that was found,
// because a memo or blob may turn out to be plain text. Markdown is read only when the type names
// it; `kxrftBlob` and `kxrftDocument` leave it out.
std::optional<TKXDocFormat> Load(TCustomKanthex& scratch, TStream& stream,
                                 TKXReportFieldType type) {
  switch (type) {
    case kxrftAnsiMemo:
      return scratch.LoadFromStreamEx(stream, kxynaNo, {kxdfText, kxdfHTML, kxdfRTF});
    case kxrftUnicodeMemo:
      return scratch.LoadFromStreamEx(stream, kxynaYes, {kxdfText, kxdfHTML, kxdfRTF});
    case kxrftRTF:
      return scratch.LoadFromStreamEx(stream, kxynaNo, {kxdfRTF});
    case kxrftDocX:
      return scratch.LoadFromStreamEx(stream, kxynaNo, {kxdfDocX});
    case kxrftKXF:
      return scratch.LoadFromStreamEx(stream, kxynaAuto, {kxdfKXF});
    case kxrftHTML:
      return scratch.LoadFromStreamEx(stream, kxynaNo, {kxdfHTML});
    case kxrftMarkdown:
      return scratch.LoadFromStreamEx(stream, kxynaNo, {kxdfMarkdown});
    case kxrftBlob:
    case kxrftDocument:
      return scratch.LoadFromStreamEx(stream, kxynaAuto,
                                      {kxdfText, kxdfHTML, kxdfRTF, kxdfKXF, kxdfDocX});
    default:
      return std::nullopt;
  }
}

// Changes the styles of the loaded document, not those of the report. With `kxrfpFontSize` alone
// and surrounding text of 10 points, a 20 point heading becomes 10 points but keeps its font name
// and colors.
void ApplyFontPropertiesToStyles(const TFontInfo& font, TKXStyle& sheet,
                                 TKXReportFontProperties properties) {
  const auto asked = [properties](TKXReportFontProperty one) { return (properties & one) != 0; };
  sheet.TextStyles.ModifyAll([&](TFontInfo& style) {
    // A symbol font keeps its name, since its character codes would show as different characters
    // in a text font.
    if (asked(kxrfpFontName) && !style.IsSymbolFont()) style.FontName = font.FontName;
    if (asked(kxrfpFontSize)) style.Size = font.Size;
    if (asked(kxrfpTextColor) && !style.IsLink) style.Color = font.Color;
    if (asked(kxrfpBackColor)) style.BackColor = font.BackColor;
  });
  // List levels carry fonts of their own, so without this step the numbers would keep the old size
  // and color beside changed text.
  sheet.ListStyles.ModifyAll([&](TKXListInfo& list) {
    for (TKXListLevel& level : list.Levels) {
      if (!level.UsesFont()) continue;
      if (asked(kxrfpFontSize)) level.Font.Size = font.Size;
      if (asked(kxrfpTextColor)) level.Font.Color = font.Color;
    }
  });
}

/// Lists that look alike become one in the report, so a value would count on from the one before.
void PinListStarts(TKanthexKXData& document) {
  std::set<std::pair<int, int>> started;
  ForEachItem(document, [&](TCustomKXItemInfo& item) {
    auto* marker = item.As<TKXMarkerItemInfo>();
    // `emplace` fails for a list and level seen before, so only the first marker is pinned and
    // later ones count on: with a start of 1, the items still read 1, 2, 3.
    if (!marker || !started.emplace(marker->ListNo, marker->ListLevel).second) return;
    const TKXListLevel& level = document.Style.ListStyles[marker->ListNo].Level(marker->ListLevel);
    if (marker->UseStartFrom || level.ListType == kxltBullet) return;
    marker->UseStartFrom = true;
    marker->StartFrom = level.StartFrom;
  });
}

bool InsertKXFStream(TCustomKXData& data, TKXPosition& position, TStream& stream) {
  const TKXInsertionState state = KXBeforeInsertInTextItem(data, position);
  int count = 0;
  try {
    count = data.InsertKXFFromStream(stream, state.Index);
  } catch (const Exception&) {
    // The preparation is closed with a count of 0 on failure too, and `position` is not
    // reassigned.
    KXAfterInsertInTextItem(data, state, 0);
    return false;
  }
  // The item just before the insertion index is the model for the new items, which occupy
  // `state.Index` up to `state.Index + count - 1`.
  const TCustomKXItemInfo& surroundings = data.GetItem(state.Index - 1);
  for (int i = 0; i < count; ++i) InheritSurroundings(data.GetItem(state.Index + i), surroundings);
  position = KXAfterInsertInTextItem(data, state, count);
  return true;
}

bool ConvertAndInsert(TCustomKXData& data, TCustomKanthex& scratch, TKXPosition& position,
                      TStream& stream, TKXReportFieldType type,
                      TKXReportFontProperties properties) {
  const std::optional<TKXDocFormat> loaded = Load(scratch, stream, type);
  if (!loaded) return false;
  if (*loaded == kxdfText) {
    InsertMultilineText(data, position, scratch.GetAllText());
    return true;
  }
  if (properties != 0) {
    const int style_no = data.GetTextItem(position.ItemNo).StyleNo;
    ApplyFontPropertiesToStyles(data.GetStyle().TextStyles[style_no], scratch.Style(), properties);
  }
  if (*loaded != kxdfKXF) PinListStarts(scratch.KXData());
  TKXMemoryStream converted;
  scratch.KXData().SaveKXFToStream(converted);
  return InsertKXFStream(data, position, converted);
}

}  // namespace

TKXBlobInsertion InsertDocument(TCustomKXData& data, TCustomKanthex& scratch, TKXPosition& position,
                                TStream& stream, TKXReportFieldType type,
                                std::u16string_view format) {
  // Returns before the format is read, so a malformed format goes unreported for an empty stream.
  if (stream.Size() == 0) return {.Succeeded = true};
  const auto [properties, format_is_valid] = ProcessDocFormatString(format);
  // A native document goes through the scratch control only when its styles have to change.
  const bool succeeded = type == kxrftKXF && properties == 0
                             ? InsertKXFStream(data, position, stream)
                             : ConvertAndInsert(data, scratch, position, stream, type, properties);
  return {succeeded, format_is_valid};
}

}  // namespace quillmark
