#include "quillmark/platform/document/list_counter.h"

#include <algorithm>
#include <limits>

#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/numbering.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

TKXUnicodeString NumberText(TKXListType type, int value) {
  switch (type) {
    case kxltLowerAlpha:
      return KXLowerCaseW(KX_IntToAlpha(value));
    case kxltUpperAlpha:
      return KX_IntToAlpha(value);
    case kxltLowerRoman:
      return KXLowerCaseW(KX_IntToRoman(value));
    case kxltUpperRoman:
      return KX_IntToRoman(value);
    default:
      return IntToStr(value);
  }
}

}  // namespace

TKXListNumber TKXListCounter::Next(const TKXMarkerItemInfo& marker) {
  const TKXListInfo& list = style_.ListStyles[marker.ListNo];
  const int level = std::clamp(marker.ListLevel, 0, kMaxListLevels - 1);

  Counts& counts = counts_[marker.ListNo];
  std::optional<int>& count = counts[level];
  if (marker.UseStartFrom) {
    count = marker.StartFrom;
  } else if (!count) {
    count = list.Level(level).StartFrom;
  } else if (*count < std::numeric_limits<int>::max()) {
    ++*count;
  }
  std::fill(counts.begin() + level + 1, counts.end(), std::nullopt);

  TKXListNumber number{*count};
  const TKXUnicodeString& format = list.Level(level).FormatString;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
      const int shown = format[++i] - u'1';
      const TKXListLevel& info = list.Level(shown);
      number.Text += NumberText(info.ListType, counts[shown].value_or(info.StartFrom));
    } else {
      number.Text += format[i];
    }
  }
  return number;
}

}  // namespace quillmark
