/*
 * Gives layout tests a document with round measurements, helpers that fill it, and probes that
 * record where they land. AddProbe ties each probe to the fixture's page_, which Print advances
 * while it paints; a probe reads it at that moment, so a sighting carries the right page. Paint
 * shows the document as one strip without pages, Print shows it page by page. Both add to
 * Sightings, so a test that uses both must clear them before asking Seen.
 */
#pragma once

#include <vector>

#include <QPainter>
#include <gmock/gmock.h>

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/layout/document_layout.h"
#include "quillmark/platform/layout/page_layout.h"
#include "tests/support/printers.h"

namespace quillmark {

/// Where a probe was painted, in the pixels of the bitmap.
struct TSighting {
  int Page = 0;
  TRectF Rect;
};

/// A box that tells where it is painted.
class TProbe final : public TKXRectItemInfo {
 public:
  // Keeps a reference to the page number, not a copy, so the number must outlive the probe.
  TProbe(TSizeF size, const int& page) : TKXRectItemInfo(-900), size_(size), page_(page) {}

  // Painting is const, so the record has to be mutable.
  mutable std::vector<TSighting> Sightings;

  /// The one place where it must have been seen.
  TSighting Seen() const {
    EXPECT_EQ(Sightings.size(), 1U);
    // Page -1 matches no real page, so a probe that was never painted fails its checks instead of
    // reading from an empty list.
    return Sightings.empty() ? TSighting{-1} : Sightings.front();
  }

  TSizeF GetImageSize(const TKXStyle& /*style*/, TKXResolution /*resolution*/) const override {
    return size_;
  }
  TKXExportPicture GetExportPicture(const TKXStyle&, TAlphaColor) const override { return {}; }
  TKXItemPtr Clone() const override { return std::make_unique<TProbe>(*this); }

 private:
  void PaintContent(const TKXPaintContext& context, const TRectF& rect) const override {
    // The painter's transform holds the shifts and scales in force, so the result is in bitmap
    // pixels even for content that was shrunk to fit. A canvas of another type makes the cast
    // throw.
    const QTransform& transform = dynamic_cast<TCanvas&>(context.Graphics).Painter().transform();
    const QRectF seen = transform.mapRect(QRectF(rect.Left, rect.Top, rect.Width(), rect.Height()));
    Sightings.push_back({page_,
                         {static_cast<float>(seen.left()), static_cast<float>(seen.top()),
                          static_cast<float>(seen.right()), static_cast<float>(seen.bottom())}});
  }

  TSizeF size_;
  const int& page_;
};

/// A document in a font whose characters are all 10 pixels wide, on pages of 400 by 200 pixels
/// without margins.
class LayoutTest : public testing::Test {
 protected:
  static constexpr float kPageWidth = 400;
  static constexpr float kPageHeight = 200;
  static constexpr float kLineHeight = 18.88F;

  LayoutTest() {
    document_.Style.TextStyles.Modify(0, [](TFontInfo& font) {
      font.FontName = u"Liberation Mono";
      // At this size a character of the font is 10 pixels wide; the expected columns and
      // kLineHeight depend on it.
      font.Size = 12.498F;
    });
    constexpr double kPixel = kMillimetersPerInch / kStandardPixelsPerInch;
    document_.Page = {kPageWidth * kPixel, kPageHeight * kPixel, 0, 0, 0, 0};
  }

  int Para(const TParaInfo& style) { return document_.Style.ParaStyles.FindOrAdd(style); }

  /// Without padding and borders, so that sizes are those of the content.
  template <typename Table = TKXTableItemInfo>
  static Table& AddBareTable(TCustomKXData& data, int rows, int cols, int para_no = 0) {
    // The document owns the table. The reference is valid only as long as the item stays in it.
    Table& table = data.AddItem(std::make_unique<Table>(rows, cols), para_no);
    table.CellHPadding = table.CellVPadding = 0;
    table.CellBorder = kNoBorder;
    table.ForEachCell([](TKXTableCellData& cell, int /*row*/, int /*col*/) { cell.Clear(); });
    return table;
  }

  TProbe& AddProbe(TCustomKXData& data, TSizeF size, int para_no = 0,
                   TKXVAlign align = kxvaBaseline) {
    TProbe& probe = data.AddItem(std::make_unique<TProbe>(size, page_), para_no);
    probe.VAlign = align;
    return probe;
  }

  TBitmap Paint(const TKXPaintOptions& options = {}) {
    const TKXDocumentLayout layout(document_, kPageWidth);
    // Twice the page's height gives room for content that would not fit on one page.
    TBitmap bitmap(kPageWidth, 2 * kPageHeight, kWhite);
    bitmap.Paint([&](TCanvas& canvas) { layout.Paint(canvas, {}, options); });
    return bitmap;
  }

  /// Returns the number of pages.
  int Print() {
    const TKXPageLayout layout(document_);
    TBitmap(kPageWidth, kPageHeight).Paint([&](TCanvas& canvas) {
      // The member itself is the loop variable, since the probes read it during PaintPage.
      // Afterwards it holds the page count, which a later Paint would record.
      for (page_ = 0; page_ < layout.PageCount(); ++page_) layout.PaintPage(page_, canvas);
    });
    return layout.PageCount();
  }

  TKanthexKXData document_;
  int page_ = 0;
};

MATCHER_P(IsNear, expected, "") {
  *result_listener << "which is " << arg.Left << ", " << arg.Top << ", " << arg.Right << ", "
                   << arg.Bottom;
  // Each edge may be off by less than 0.1 pixel, which absorbs the rounding of font measurements.
  return std::abs(arg.Left - expected.Left) < 0.1 && std::abs(arg.Top - expected.Top) < 0.1 &&
         std::abs(arg.Right - expected.Right) < 0.1 && std::abs(arg.Bottom - expected.Bottom) < 0.1;
}

}  // namespace quillmark
