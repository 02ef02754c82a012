/*
 * Parses the format strings of document and picture fields. Both parsers take items off the front
 * of the text until only blanks remain, lower each item and look it up in small keyword tables.
 * Results gather in a returned structure, and one bad item clears its Valid flag without ending
 * the loop.
 */
#include "quillmark/engine/formatting/property_string.h"

#include <optional>
#include <utility>

#include "quillmark/engine/formatting/color_names.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

template <typename T>
struct TKeyword {
  // Must be in lower case, because items are lowered before the comparison.
  std::u16string_view Word;
  T Meaning;
};

constexpr TKeyword<TKXReportFontProperty> kFontProperties[] = {
    {u"fontname", kxrfpFontName},
    {u"fontsize", kxrfpFontSize},
    {u"color", kxrfpTextColor},
    {u"backcolor", kxrfpBackColor},
};

constexpr TKeyword<TKXVAlign> kAlignments[] = {
    {u"baseline", kxvaBaseline},   {u"middle", kxvaMiddle},       {u"abstop", kxvaAbsTop},
    {u"absbottom", kxvaAbsBottom}, {u"absmiddle", kxvaAbsMiddle}, {u"left", kxvaLeft},
    {u"right", kxvaRight},
};

// Pointers to members let one lookup serve every integer setting. A new one needs only a field and
// a row here.
constexpr TKeyword<int TKXReportRectItemProperties::*> kLengths[] = {
    {u"padding", &TKXReportRectItemProperties::Padding},
    {u"borderwidth", &TKXReportRectItemProperties::BorderWidth},
    {u"vspace", &TKXReportRectItemProperties::VSpacing},
    {u"hspace", &TKXReportRectItemProperties::HSpacing},
    {u"width", &TKXReportRectItemProperties::Width},
    {u"height", &TKXReportRectItemProperties::Height},
    {u"minwidth", &TKXReportRectItemProperties::MinWidth},
    {u"minheight", &TKXReportRectItemProperties::MinHeight},
    {u"maxwidth", &TKXReportRectItemProperties::MaxWidth},
    {u"maxheight", &TKXReportRectItemProperties::MaxHeight},
};

template <typename T, std::size_t Count>
std::optional<T> MeaningOf(std::u16string_view word, const TKeyword<T> (&keywords)[Count]) {
  for (const TKeyword<T>& keyword : keywords) {
    if (keyword.Word == word) return keyword.Meaning;
  }
  return std::nullopt;
}

// A value that can't be read leaves the member as it was: "width=10 width=x" keeps 10 and reports
// failure.
template <typename T>
bool SetIfRead(T& member, std::optional<T> value) {
  if (value) member = *value;
  return value.has_value();
}

bool ApplyItem(std::u16string_view item, TKXReportRectItemProperties& properties) {
  const std::size_t equals = item.find(u'=');
  if (equals == std::u16string_view::npos) return false;
  const std::u16string_view key = item.substr(0, equals);
  const std::u16string_view value = item.substr(equals + 1);

  if (key == u"bordercolor") return SetIfRead(properties.BorderColor, StringToColor(value));
  if (key == u"align") return SetIfRead(properties.VAlign, MeaningOf(value, kAlignments));
  const auto length = MeaningOf(key, kLengths);
  // An unknown key stops at the first operand, before the empty optional would be dereferenced.
  return length && SetIfRead(properties.*(*length), TryStrToInt(value));
}

}  // namespace

std::u16string_view ExtractNextItem(std::u16string_view& rest) {
  rest = TrimLeft(rest);
  bool quoted = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == u'\'') quoted = !quoted;
    // The exchange stores what follows the blank and returns the old view, from which the item is
    // cut: "fontname color" gives "fontname" and leaves "color".
    if (rest[i] == u' ' && !quoted) return std::exchange(rest, rest.substr(i + 1)).substr(0, i);
  }
  // The last item has no blank after it. An unclosed quote also ends here and takes all the
  // remaining text.
  return std::exchange(rest, {});
}

TKXReportDocFormat ProcessDocFormatString(std::u16string_view format) {
  TKXReportDocFormat result;
  while (!IsBlank(format)) {
    if (const auto property = MeaningOf(KXLowerCaseW(ExtractNextItem(format)), kFontProperties)) {
      // Flags are joined, so order and repeats make no difference.
      result.Properties |= *property;
    } else {
      result.Valid = false;
    }
  }
  return result;
}

TKXReportRectItemFormat ProcessRectItemString(std::u16string_view format) {
  TKXReportRectItemFormat result;
  while (!IsBlank(format)) {
    // This operator always evaluates its right side, so items after a bad one still apply. The
    // lowered text is a temporary that lives until the end of the statement, long enough for the
    // views into it.
    result.Valid &= ApplyItem(KXLowerCaseW(ExtractNextItem(format)), result.Properties);
  }
  return result;
}

}  // namespace quillmark
