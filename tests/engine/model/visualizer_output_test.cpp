/*
 * Follows bar visualizers from a generated report to a canvas, to printed pages and to HTML. The
 * fixture generates the report once for each test, and each test turns its output into bitmaps.
 * Bars are then found by their colour and compared by length in pixels.
 */
#include <gmock/gmock.h>

#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/layout/document_layout.h"
#include "quillmark/platform/layout/page_layout.h"
#include "quillmark/platform/runtime/encoding.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

/// From the top, for bars that differ from their neighbours.
std::vector<int> BarLengths(const TBitmap& bitmap) {
  // Counts the bar pixels of each line and notes a length only when it differs from the last one
  // noted, so neighbouring bars of equal length would merge.
  std::vector<int> lengths;
  for (int y = 0; y < bitmap.Height(); ++y) {
    int length = 0;
    for (int x = 0; x < bitmap.Width(); ++x) length += bitmap.Pixel(x, y) == kDefaultShapeColor;
    if (length > 0 && (lengths.empty() || lengths.back() != length)) lengths.push_back(length);
  }
  return lengths;
}

/// A report with bars of 40, 100 and 10 pixels. The second one's cell is higher than a page.
class VisualizerOutput : public testing::Test, public TTableReport {
 protected:
  static constexpr int kPageSide = 300;

  VisualizerOutput() : TTableReport({"{lines}"}) {
    constexpr double kSide = kPageSide * kMillimetersPerInch / kStandardPixelsPerInch;
    Data().Page = {kSide, kSide, 0, 0, 0, 0};
    Table.BestWidth = TKXBestWidth::Percent(100);
    // The greatest value, 5, gets the full 100 pixels, so 2 gets 40 and 0.5 gets 10. The line
    // feeds make the second row higher than the page of 300 pixels.
    Queries[u"q"] =
        Records({u"n", u"lines"}, {{2.0, u""}, {5.0, TKXUnicodeString(22, u'\n')}, {0.5, u""}});
    Rule(u"q", 0);

    auto& bar = Table.BackgroundVisualizers.Add<TKXReportBarVisualizer>();
    bar.ValueString = u"n";
    bar.AxisPosition = kxrbapSide;
    bar.MaxLength = 100;
    bar.LineAlphaColor = kNoColor;
    Table.Cell(0, 0).SetVisualizerId(bar.GetId());
    // Qualified because testing::Test has a Run of its own, which would make the plain name
    // ambiguous.
    TTableReport::Run();
  }
};

TEST_F(VisualizerOutput, ShowsOnACanvas) {
  const TKXDocumentLayout layout(Data(), kPageSide);
  TBitmap bitmap(kPageSide, static_cast<int>(layout.Height()), kWhite);
  bitmap.Paint([&](TCanvas& canvas) { layout.Paint(canvas); });
  EXPECT_THAT(BarLengths(bitmap), ElementsAre(40, 100, 10));
}

TEST_F(VisualizerOutput, IsPrintedAtTheDevicesScaleAndOnlyInTheFirstPieceOfASplitCell) {
  const TKXPageLayout layout(Data(), {.DeviceX = 192, .DeviceY = 192});
  std::vector<std::vector<int>> pages;
  for (int page_no = 0; page_no < layout.PageCount(); ++page_no) {
    TBitmap page(2 * kPageSide, 2 * kPageSide, kWhite);
    page.Paint([&](TCanvas& canvas) { layout.PaintPage(page_no, canvas); });
    pages.push_back(BarLengths(page));
  }
  // 192 dots per inch double the lengths. The second page starts with the rest of the split cell,
  // which shows no bar, so only the third bar is found there.
  EXPECT_THAT(pages, ElementsAre(ElementsAre(80, 200), ElementsAre(20)));
}

TEST_F(VisualizerOutput, IsABackgroundPictureOfEachCellInHtml) {
  TKXMemoryStream stream;
  Document.SaveToStream(stream, kxdfHTML);
  const std::string& html = stream.Bytes();
  for (int number = 0; const int length : {40, 100, 10}) {
    const std::string name = "b" + std::to_string(number++);
    EXPECT_THAT(html, testing::ContainsRegex("<td[^>]* " + name + '"'));

    const std::string rule = '.' + name + "{background:url(data:image/png;base64,";
    ASSERT_THAT(html, testing::HasSubstr(rule));
    const std::size_t start = html.find(rule) + rule.size();
    // The picture's data runs up to the bracket that closes the url.
    const std::string png = DecodeBase64(html.substr(start, html.find(')', start) - start)).value();
    EXPECT_THAT(BarLengths(TBitmap(TKXGraphicFM::Load(png).value())), ElementsAre(length));
  }
}

}  // namespace
}  // namespace quillmark
