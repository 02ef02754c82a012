/*
 * Works out the number and label of each list marker from counts kept per list and level. Next
 * advances those counts, so it must be called once per marker, in document order.
 */
#include "quillmark/platform/document/list_counter.h"

#include <algorithm>
#include <limits>

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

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
  // After 2.3, a marker on the first level gives 3, and the second level then begins anew.
  std::fill(counts.begin() + level + 1, counts.end(), std::nullopt);

  TKXListNumber number{*count};
  const TKXUnicodeString& format = list.Level(level).FormatString;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && format[i + 1] >= u'1' && format[i + 1] <= u'9') {
      const int shown = format[++i] - u'1';
      const TKXListLevel& info = list.Level(shown);
      // A level without a count shows its start number but stays uncounted: with decimal numerals
      // that start from 1, "%1.%2" gives 1.1 even if no first-level marker came before.
      number.Text += ListNumeral(info.ListType, counts[shown].value_or(info.StartFrom));
    } else {
      number.Text += format[i];
    }
  }
  return number;
}

}  // namespace quillmark
