#include "quillmark/platform/formats/column_widths.h"

#include <algorithm>
#include <numeric>

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/layout/tables/column_widths.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

constexpr float kTwipsPerPixel = float{kTwipsPerInch} / kStandardPixelsPerInch;
constexpr float kWidest = float{kMaxLayoutLength} * kTwipsPerInch;
constexpr float kTabWidth = kTwipsPerInch / 2.0F;
/// Beside estimated text, for a word processor's rounding.
constexpr float kSlack = 40;
constexpr float kOrdinaryWord = kOrdinaryWordWidth * kTwipsPerInch;
/// So many rows are looked at from the start, from the end, and in between.
constexpr int kSampleRows = 200;

/// In units of the font size; a little more than in the common sans-serif fonts.
float CharacterWidth(char16_t c) {
  constexpr char16_t kFirstWideScript = 0x2E80;
  if (IsDigit(c)) return 0.6F;
  if (c >= kFirstWideScript) return 1.05F;
  if (std::u16string_view(u" .,:;!'ijlI").find(c) != std::u16string_view::npos) return 0.34F;
  if (std::u16string_view(u"mwMW%@").find(c) != std::u16string_view::npos) return 0.98F;
  return (c >= u'A' && c <= u'Z') || c > u'~' ? 0.76F : 0.58F;
}

/// Follows the words and lines of a cell.
class ExtentMeter {
 public:
  void StartLine(float indent) { word_ = line_ = indent_ = indent; }

  void AddText(std::u16string_view text, const TFontInfo& font) {
    const double size =
        font.Size > 0 ? std::min(font.Size, kMaxLayoutFontSize) : kMinLayoutFontSize;
    const auto em = static_cast<float>(size * kTwipsPerPoint * (font.Bold ? 1.08 : 1));
    for (const char16_t c : text) {
      const float width = CharacterWidth(c) * em;
      line_ += width;
      word_ = c == u' ' ? indent_ : word_ + width;
      const float word = word_ + kSlack;
      widths_.Include({std::min(word, kOrdinaryWord), word, line_ + kSlack}, 0);
    }
  }

  /// `box` holds its own indent, if any.
  void AddBox(const TContentWidths& box) {
    line_ += box.Max;
    word_ = indent_;
    widths_.Include({indent_ + box.Least, indent_ + box.Min, line_}, 0);
  }

  const TContentWidths& Result() const { return widths_; }

 private:
  TContentWidths widths_;
  float indent_ = 0;
  float word_ = 0;
  float line_ = 0;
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

float ShareOf(TKXBestWidth width) { return static_cast<float>(std::min(width.Value, 100)) / 100; }

/// Estimates what the cells need, and leaves it to the rule of our pages to share out the width.
class Estimator {
 public:
  explicit Estimator(const TKXStyle& style) : style_(style) {}

  float Twips(TKXStyleLength length) const {
    return std::clamp<float>(static_cast<float>(style_.GetAsTwips(length)), 0, kWidest);
  }

  /// Of the lines between the columns, and half of it at either end of the table.
  float Line(const TKXTableItemInfo& table) const {
    return table.CellBorder.IsVisible() ? Twips(table.CellBorder.Width) : 0;
  }

  TColumnWidths Columns(const TKXTableItemInfo& table) const {
    TColumnWidths columns(table.GetColCount());
    const float margin = 2 * Twips(table.CellHPadding) + Line(table);
    for (const int row : SampleRows(table.GetRowCount())) {
      for (int col = 0; col < table.GetColCount(); ++col) {
        const TKXTableCellData* cell = table.GetCells(row, col);
        if (!cell) continue;
        TColumnNeeds& needs = columns.Needs(col, cell->ColSpan());
        needs.Include(ContentWidths(*cell), margin);
        const TKXBestWidth& best = cell->Format->BestWidth;
        if (best.IsPercent) {
          needs.Share = std::max(needs.Share, ShareOf(best));
        } else {
          needs.Given = std::max(needs.Given, Twips(best.Value));
        }
      }
    }
    columns.ResolveSpans();
    return columns;
  }

 private:
  TContentWidths ContentWidths(const TCustomKXData& data) const {
    ExtentMeter meter;
    float indent = 0;
    for (int item_no = 0; item_no < data.GetItemCount(); ++item_no) {
      const TCustomKXItemInfo& item = data.GetItem(item_no);
      const bool starts_paragraph = data.IsParaStart(item_no);
      if (starts_paragraph) indent = Indent(item);
      if (starts_paragraph || item.Start == kxisLineBreak) meter.StartLine(indent);
      if (!item.Hidden) AddItem(item, meter);
    }
    return meter.Result();
  }

  float Indent(const TCustomKXItemInfo& first) const {
    // A table brings its own.
    if (first.As<TKXTableItemInfo>()) return 0;
    const TParaInfo& para = style_.ParaStyles[first.ParaNo];
    const auto* marker = first.As<TKXMarkerItemInfo>();
    const float left =
        marker ? Twips(style_.ListStyles[marker->ListNo].Level(marker->ListLevel).LeftIndent)
               : Twips(para.LeftIndent) + Twips(para.FirstIndent);
    return left + Twips(para.RightIndent);
  }

  void AddItem(const TCustomKXItemInfo& item, ExtentMeter& meter) const {
    if (const auto* text = item.As<TKXTextItemInfo>()) {
      meter.AddText(text->Text, style_.TextStyles[text->StyleNo]);
    } else if (const auto* rect = item.As<TKXRectItemInfo>()) {
      const float width = std::clamp(
          static_cast<float>(rect->GetSize(style_, {}).Width) * kTwipsPerPixel, 0.0F, kWidest);
      meter.AddBox({width, width, width});
    } else if (const auto* table = item.As<TKXTableItemInfo>()) {
      meter.AddBox(TableWidths(*table));
    } else if (item.Kind() == TKXItemKind::kTab) {
      meter.AddBox({0, 0, kTabWidth});
    }
  }

  /// As a table tells a cell that holds it, with its indent.
  TContentWidths TableWidths(const TKXTableItemInfo& table) const {
    if (table.GetRowCount() == 0 || table.GetColCount() == 0) return {};
    TContentWidths inner = Columns(table).Total();
    const TKXBestWidth& best = table.BestWidth;
    if (!best.IsAuto() && !best.IsPercent) {
      inner.Max = std::max(inner.Least, Twips(best.Value));
      inner.Min = std::min(inner.Min, inner.Max);
    }
    const float indent = Twips(style_.ParaStyles[table.ParaNo].LeftIndent);
    TContentWidths outer;
    outer.Include({inner.Least, inner.Min + indent, inner.Max + indent}, Line(table));
    return outer;
  }

  const TKXStyle& style_;
};

}  // namespace

std::vector<int> EstimateColumnWidths(const TKXTableItemInfo& table, const TKXStyle& style,
                                      int available) {
  const Estimator estimator(style);
  const TColumnWidths columns = estimator.Columns(table);
  // Half a line at either end lies outside the columns.
  const float room =
      std::clamp(static_cast<float>(available) - estimator.Line(table), 0.0F, kWidest);
  const TKXBestWidth& best = table.BestWidth;
  const float width = best.IsPercent ? columns.TableWidth(0, ShareOf(best), room)
                                     : columns.TableWidth(estimator.Twips(best.Value), 0, room);
  const std::vector<float> shares = columns.Distribute(width);

  // Rounding the edges rather than the widths keeps their sum, of which the shares may miss a
  // little in float.
  const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
  const double scale = std::min(double{width}, double{kWidest}) / std::max(sum, 1.0);
  std::vector<int> widths;
  double edge = 0;
  for (const float share : shares) {
    const int left = RoundToInt(edge);
    edge += share * scale;
    widths.push_back(std::max(RoundToInt(edge) - left, 1));
  }
  return widths;
}

}  // namespace quillmark
