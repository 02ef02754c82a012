#include "quillmark/platform/formats/column_widths.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

constexpr double kTwipsPerPixel = double{kTwipsPerInch} / kStandardPixelsPerInch;
constexpr double kWidest = double{kMaxLayoutLength} * kTwipsPerInch;
constexpr double kNarrowestColumn = 15;
constexpr double kTabWidth = kTwipsPerInch / 2.0;
/// For the borders, and for a word processor's rounding.
constexpr double kSlack = 40;
/// A longer word is broken rather than allowed to push its table off the page, as on our pages.
constexpr double kLongestWholeWord = 1.25 * kTwipsPerInch;
/// So many rows are looked at from the start, from the end, and in between.
constexpr int kSampleRows = 200;

/// What some content needs when it wraps wherever it can, and when it does not wrap at all.
struct Extent {
  double least = 0;
  double most = 0;

  void Cover(const Extent& other) {
    least = std::max(least, other.least);
    most = std::max(most, other.most);
  }
};

struct Column : Extent {
  double fixed = 0;
  double percent = 0;

  bool IsAuto() const { return fixed <= 0 && percent <= 0; }
};

/// In units of the font size; a little more than in the common sans-serif fonts.
double CharacterWidth(char16_t c) {
  constexpr char16_t kFirstWideScript = 0x2E80;
  if (IsDigit(c)) return 0.6;
  if (c >= kFirstWideScript) return 1.05;
  if (std::u16string_view(u" .,:;!'ijlI").find(c) != std::u16string_view::npos) return 0.34;
  if (std::u16string_view(u"mwMW%@").find(c) != std::u16string_view::npos) return 0.98;
  return (c >= u'A' && c <= u'Z') || c > u'~' ? 0.76 : 0.58;
}

/// Follows the words and lines of a cell.
class ExtentMeter {
 public:
  void StartLine(double indent) { word_ = line_ = indent_ = indent; }

  void AddText(std::u16string_view text, const TFontInfo& font) {
    const double size =
        font.Size > 0 ? std::min(font.Size, kMaxLayoutFontSize) : kMinLayoutFontSize;
    const double em = size * kTwipsPerPoint * (font.Bold ? 1.08 : 1);
    for (const char16_t c : text) {
      const double width = CharacterWidth(c) * em;
      line_ += width;
      word_ = c == u' ' ? indent_ : word_ + width;
      extent_.Cover({std::min(word_, kLongestWholeWord), line_});
    }
  }

  void AddBox(const Extent& box) {
    line_ += box.most;
    word_ = indent_;
    extent_.Cover({indent_ + box.least, line_});
  }

  const Extent& Result() const { return extent_; }

 private:
  Extent extent_;
  double indent_ = 0;
  double word_ = 0;
  double line_ = 0;
};

std::vector<int> SampleRows(int row_count) {
  std::vector<int> rows;
  // An odd step does not keep hitting the same row of a repeated pair.
  const int step = row_count / kSampleRows | 1;
  const int tail = row_count - kSampleRows;
  for (int row = 0; row < row_count;) {
    rows.push_back(row);
    row = row < kSampleRows || row >= tail ? row + 1 : std::min(row + step, tail);
  }
  return rows;
}

template <typename Member>
double Sum(std::span<const Column> columns, Member member) {
  return std::accumulate(columns.begin(), columns.end(), 0.0,
                         [&](double sum, const Column& column) { return sum + column.*member; });
}

/// Shares out what the columns lack of `wanted`: among the automatic ones, if there are any.
template <typename Member>
void Widen(std::span<Column> columns, Member member, double wanted) {
  const double missing = wanted - Sum(columns, member);
  if (missing <= 0) return;
  const auto automatic = std::ranges::count_if(columns, &Column::IsAuto);
  const double share = missing / static_cast<double>(automatic ? automatic : std::ssize(columns));
  for (Column& column : columns) {
    if (automatic == 0 || column.IsAuto()) column.*member += share;
  }
}

class Estimator {
 public:
  explicit Estimator(const TKXStyle& style) : style_(style) {}

  double Twips(TKXStyleLength length) const {
    return std::clamp<double>(style_.GetAsTwips(length), 0, kWidest);
  }

  std::vector<Column> Columns(const TKXTableItemInfo& table) const {
    std::vector<Column> columns(table.GetColCount());
    const std::vector<int> rows = SampleRows(table.GetRowCount());
    // Merged cells come last, and only add what their columns lack.
    for (const bool merged : {false, true}) {
      for (const int row : rows) {
        for (int col = 0; col < table.GetColCount(); ++col) {
          const TKXTableCellData* cell = table.GetCells(row, col);
          if (!cell || (cell->ColSpan() > 1) != merged) continue;
          AddCell(*cell, 2 * Twips(table.CellHPadding) + kSlack,
                  std::span(columns).subspan(col, cell->ColSpan()));
        }
      }
    }
    for (Column& column : columns) {
      // Where the table is too narrow for all given widths, they yield as far as the content lets
      // them, as they do on our pages.
      if (column.fixed > 0) column.most = std::max(column.fixed, column.least);
      column.least = std::max(column.least, kNarrowestColumn);
      column.most = std::max(column.most, column.least);
    }
    return columns;
  }

 private:
  void AddCell(const TKXTableCellData& cell, double padding, std::span<Column> columns) const {
    const TKXBestWidth& best = cell.Format->BestWidth;
    if (best.IsPercent) {
      Widen(columns, &Column::percent, std::min(best.Value, 100));
    } else if (!best.IsAuto()) {
      Widen(columns, &Column::fixed, Twips(best.Value));
    }
    const Extent content = ContentExtent(cell);
    Widen(columns, &Column::least, content.least + padding);
    Widen(columns, &Column::most, content.most + padding);
  }

  Extent ContentExtent(const TCustomKXData& data) const {
    ExtentMeter meter;
    double indent = 0;
    for (int item_no = 0; item_no < data.GetItemCount(); ++item_no) {
      const TCustomKXItemInfo& item = data.GetItem(item_no);
      const bool starts_paragraph = data.IsParaStart(item_no);
      if (starts_paragraph) indent = Indent(item);
      if (starts_paragraph || item.Start == kxisLineBreak) meter.StartLine(indent);
      if (!item.Hidden) AddItem(item, meter);
    }
    return meter.Result();
  }

  double Indent(const TCustomKXItemInfo& first) const {
    const TParaInfo& para = style_.ParaStyles[first.ParaNo];
    const auto* marker = first.As<TKXMarkerItemInfo>();
    const double left =
        marker ? Twips(style_.ListStyles[marker->ListNo].Level(marker->ListLevel).LeftIndent)
               : Twips(para.LeftIndent) + Twips(para.FirstIndent);
    return left + Twips(para.RightIndent);
  }

  void AddItem(const TCustomKXItemInfo& item, ExtentMeter& meter) const {
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      meter.AddText(text->Text, style_.TextStyles[text->StyleNo]);
    } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
      const double width =
          std::clamp(rect->GetSize(style_, {}).Width * kTwipsPerPixel, 0.0, kWidest);
      meter.AddBox({width, width});
    } else if (const auto* table = item.As<TKXTableItemInfo>()) {
      meter.AddBox(TableExtent(*table));
    } else if (item.Kind() == TKXItemKind::kTab) {
      meter.AddBox({0, kTabWidth});
    }
  }

  Extent TableExtent(const TKXTableItemInfo& table) const {
    if (!table.BestWidth.IsAuto() && !table.BestWidth.IsPercent) {
      return {Twips(table.BestWidth.Value), Twips(table.BestWidth.Value)};
    }
    const std::vector<Column> columns = Columns(table);
    return {Sum(columns, &Column::least), Sum(columns, &Column::most)};
  }

  const TKXStyle& style_;
};

/// The width at which every column gets its percentage and nothing wraps.
double NaturalWidth(std::span<const Column> columns) {
  double width = Sum(columns, &Column::most);
  double others = 0;
  for (const Column& column : columns) {
    if (column.percent > 0) {
      width = std::max(width, column.most * 100 / column.percent);
    } else {
      others += column.most;
    }
  }
  const double percent_left = 100 - Sum(columns, &Column::percent);
  return percent_left > 0 ? std::max(width, others * 100 / percent_left) : kWidest;
}

/// Leaves each column's width in `most`.
void Fit(std::span<Column> columns, double total) {
  for (Column& column : columns) {
    if (column.percent > 0) column.most = std::max(column.least, total * column.percent / 100);
  }
  const double least = Sum(columns, &Column::least);
  const double most = Sum(columns, &Column::most);
  if (total < most) {
    const double kept = total > least ? (total - least) / (most - least) : 0;
    for (Column& column : columns) column.most = column.least + (column.most - column.least) * kept;
    return;
  }
  const bool any_auto = std::ranges::any_of(columns, &Column::IsAuto);
  const auto grows = [&](const Column& column) { return !any_auto || column.IsAuto(); };
  double growing = 0;
  for (const Column& column : columns) growing += grows(column) ? column.most : 0;
  for (Column& column : columns) {
    if (grows(column)) column.most *= 1 + (total - most) / growing;
  }
}

}  // namespace

std::vector<int> EstimateColumnWidths(const TKXTableItemInfo& table, const TKXStyle& style,
                                      int available) {
  const Estimator estimator(style);
  std::vector<Column> columns = estimator.Columns(table);
  const double room = std::clamp<double>(available, 0, kWidest);
  const TKXBestWidth& best = table.BestWidth;
  if (best.IsAuto()) {
    Fit(columns, std::min(NaturalWidth(columns), room));
  } else {
    Fit(columns,
        best.IsPercent ? room * std::min(best.Value, 100) / 100 : estimator.Twips(best.Value));
  }

  // Rounding the edges rather than the widths keeps their sum.
  const double scale = std::min(1.0, kWidest / std::max(Sum(columns, &Column::most), 1.0));
  std::vector<int> widths;
  double edge = 0;
  for (const Column& column : columns) {
    const int left = RoundToInt(edge);
    edge += column.most * scale;
    widths.push_back(std::max(RoundToInt(edge) - left, 1));
  }
  return widths;
}

}  // namespace quillmark
