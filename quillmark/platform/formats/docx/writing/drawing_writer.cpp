/*
 * Turns a rectangular item into one run that holds a drawing, which either floats at a side of the
 * text or sits in the line. Write fetches the picture, states the run's properties, lets
 * WriteFrameStart open the frame and WriteGraphic fill it, and then closes the frame itself, so it
 * and WriteFrameStart must agree on whether the item floats. WriteFrameStart takes a new drawing
 * id that WriteGraphic repeats, which fixes their order. The picture goes to the shared resources,
 * and the markup refers to it by number.
 */
#include "quillmark/platform/formats/docx/writing/drawing_writer.h"

#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// Computes in double, because a float holds whole numbers exactly only up to 16,777,216, which is
// some 18 inches in EMU. A negative size becomes 0.
int PixelsToEmu(float pixels) {
  return std::max(RoundToInt(double{pixels} * kEmuPerInch / kStandardPixelsPerInch), 0);
}

bool Floats(const TKXRectItemInfo& item) {
  return item.VAlign == kxvaLeft || item.VAlign == kxvaRight;
}

/// How far the bottom of a picture lies above the baseline; all in points.
double Raise(TKXVAlign align, double height, double font_size) {
  // The font is not measured. At 10 points these shares give 9 points above the baseline and 2
  // below.
  const double ascent = 0.9 * font_size;
  const double descent = 0.2 * font_size;
  // A negative result lowers the picture. At 10 points and a height of 20, kxvaAbsTop gives 9 - 20
  // = -11, kxvaAbsBottom -2 and kxvaAbsMiddle (9 - 2 - 20) / 2 = -6.5.
  switch (align) {
    case kxvaMiddle:
      return -height / 2;
    case kxvaAbsTop:
      return ascent - height;
    case kxvaAbsBottom:
      return -descent;
    case kxvaAbsMiddle:
      return (ascent - descent - height) / 2;
    default:
      return 0;
  }
}

void WriteExtent(TOutputBuffer& out, std::string_view name, TSizeF size) {
  out << '<' << name << " cx=\"" << PixelsToEmu(size.Width) << "\" cy=\""
      << PixelsToEmu(size.Height) << "\"/>";
}

void WriteFill(TOutputBuffer& out, TAlphaColor color) {
  out << "<a:solidFill><a:srgbClr val=\"" << TXmlColor{color} << "\"/></a:solidFill>";
}

}  // namespace

void TDocXDrawingWriter::Write(const TKXRectItemInfo& item, bool hidden, TAlphaColor backdrop) {
  TKXExportPicture exported = item.GetExportPicture(markup_.Style(), backdrop);
  if (exported.Picture.Type() == kxgtIcon) {
    // A failed conversion leaves an empty picture, which the next check drops before anything is
    // written or a number is used up.
    exported.Picture = exported.Picture.ToPng().value_or(TKXGraphicFM());
  }
  if (exported.Picture.IsEmpty()) return;

  // WriteRunProperties leaves out a font name and size equal to those of text style 0, so passing
  // that style's own adds no font markup.
  const TFontInfo& font = markup_.Style().TextStyles[0];
  const double height = double{exported.Size.Height} * kPointsPerInch / kStandardPixelsPerInch;
  out_ << "<w:r>";
  // The format counts the raise in half points, hence the factor 2: -6.5 points become -13.
  markup_.WriteRunProperties(out_, {.FontName = font.FontName, .Size = font.Size},
                             {.Hidden = hidden,
                              .Raise = RoundToInt(2 * Raise(item.VAlign, height, font.Size)),
                              .Border = {item.BorderWidth, item.BorderColor}});
  out_ << "<w:drawing>";
  WriteFrameStart(item, exported);
  WriteGraphic(item, exported, backdrop);
  out_ << (Floats(item) ? "</wp:anchor>" : "</wp:inline>") << "</w:drawing></w:r>";
}

int TDocXDrawingWriter::Emu(TKXStyleLength length) const {
  return markup_.PositiveTwips(length) * kEmuPerTwip;
}

void TDocXDrawingWriter::WriteFrameStart(const TKXRectItemInfo& item,
                                         const TKXExportPicture& exported) {
  const bool floats = Floats(item);
  const int across = Emu(item.OuterHSpacing);
  const int down = Emu(item.OuterVSpacing);
  out_ << (floats ? "<wp:anchor" : "<wp:inline") << " distT=\"" << down << "\" distB=\"" << down
       << "\" distL=\"" << across << "\" distR=\"" << across << '"';
  if (floats) {
    out_ << R"( simplePos="0" relativeHeight="1" behindDoc="0" locked="0" layoutInCell="1")"
         << R"( allowOverlap="0"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column">)"
         << "<wp:align>" << (item.VAlign == kxvaLeft ? "left" : "right") << "</wp:align>"
         << R"(</wp:positionH><wp:positionV relativeFrom="paragraph">)"
         << "<wp:posOffset>0</wp:posOffset></wp:positionV>";
  } else {
    // The other branch has closed its start tag already, after attributes that only an anchor
    // takes.
    out_ << '>';
  }
  WriteExtent(out_, "wp:extent", exported.Size);

  // Within a line the distances count for nothing, and only the effect extent keeps room.
  const std::int64_t rim =
      std::int64_t{PixelsToEmu(exported.Padding)} + (item.HasBorder() ? Emu(item.BorderWidth) : 0);
  // With a rim of 100 and a spacing of 200, a picture in the line gets 300 and a floating one 100,
  // as its distances above already count. The sums are 64-bit so that two large lengths cannot
  // overflow.
  const std::int64_t beside = rim + (floats ? 0 : across);
  const std::int64_t above = rim + (floats ? 0 : down);
  out_ << "<wp:effectExtent l=\"" << beside << "\" t=\"" << above << "\" r=\"" << beside
       << "\" b=\"" << above << "\"/>";
  // The schema wants the wrapping between the effect extent and `wp:docPr`.
  if (floats) out_ << R"(<wp:wrapSquare wrapText="bothSides"/>)";
  ++drawing_id_;
  out_ << "<wp:docPr id=\"" << drawing_id_ << "\" name=\"Picture " << drawing_id_ << "\" descr=\""
       << TXmlText{item.Alt} << "\"/>";
}

void TDocXDrawingWriter::WriteGraphic(const TKXRectItemInfo& item, const TKXExportPicture& exported,
                                      TAlphaColor backdrop) {
  // Equal pictures get the same number here, while each use keeps a drawing id of its own.
  const int number = resources_.AddPicture(exported.Picture);
  out_ << "<a:graphic>"
       << R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
       << "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" << drawing_id_ << "\" name=\""
       << resources_.PictureName(number) << "\"/><pic:cNvPicPr/></pic:nvPicPr>"
       << "<pic:blipFill><a:blip r:embed=\"" << TDocXResources::kPictureId << number
       << "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
       << R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/>)";
  WriteExtent(out_, "a:ext", exported.Size);
  out_ << R"(</a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>)";
  if (item.BackgroundColor != kNoColor) {
    // The fill is written without alpha, so a translucent background is mixed with the backdrop
    // first.
    WriteFill(out_, BlendOver(item.BackgroundColor, kOpaque, backdrop));
  }
  if (item.HasBorder()) {
    // The start tag is written while the argument is evaluated, so it precedes the fill. The
    // schema puts the line after the shape's own fill.
    WriteFill(out_ << "<a:ln w=\"" << Emu(item.BorderWidth) << "\">", item.BorderColor);
    out_ << "</a:ln>";
  }
  out_ << "</pic:spPr></pic:pic></a:graphicData></a:graphic>";
}

}  // namespace quillmark
