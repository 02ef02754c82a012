/*
 * Draws the icons that stand for components on a form. ComponentIcon walks a table that pairs a
 * class test with a drawing function, takes the first entry that suits and has Render paint it
 * once for each of the two sizes. The drawing functions work in the units of a 16 by 16 grid and
 * leave scale, pen and smoothing to Render.
 */
#include "quillmark/widgets/component_icons.h"

#include <QPainter>

#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/engine/providers/bind_source_provider.h"
#include "quillmark/engine/providers/db_provider.h"
#include "quillmark/engine/shapes/shape_control.h"

namespace quillmark {
namespace {

// The icons are drawn on a square of this side, with a thin dark pen.
constexpr qreal kGrid = 16;

constexpr QColor kInk(0x26, 0x3A, 0x56);
constexpr QColor kPaper(0xFF, 0xFF, 0xFF);
constexpr QColor kBlue(0x63, 0x8E, 0xC6);
constexpr QColor kAmber(0xF2, 0xA9, 0x3B);
constexpr QColor kGreen(0x5F, 0xB0, 0x6E);

void DrawReport(QPainter& painter) {
  painter.setBrush(kPaper);
  // Corners lie on half units, so at 16 pixels the one-pixel outline fills whole pixels instead of
  // blurring over two.
  painter.drawPolygon(QPolygonF({{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}}));
  painter.fillRect(QRectF(4, 3, 6, 1), kInk);
  painter.fillRect(QRectF(4, 10, 2, 4), kBlue);
  painter.fillRect(QRectF(7, 6, 2, 8), kAmber);
  painter.fillRect(QRectF(10, 8, 2, 6), kGreen);
}

void DrawShapes(QPainter& painter) {
  painter.setBrush(kBlue);
  painter.drawEllipse(QRectF(0.5, 0.5, 10, 10));
  painter.setBrush(kAmber);
  painter.drawPolygon(QPolygonF({{10, 5}, {15.5, 14.5}, {4.5, 14.5}}));
}

void DrawDrum(QPainter& painter) {
  painter.setBrush(kBlue);
  // Goes from the bottom up, since each disc must cover the back of the one below it; the white
  // lid comes last.
  for (const qreal top : {9.5, 6.5, 3.5}) painter.drawEllipse(QRectF(1.5, top, 11, 5));
  painter.setBrush(kPaper);
  painter.drawEllipse(QRectF(1.5, 0.5, 11, 5));
}

void DrawDrumWithLink(QPainter& painter) {
  DrawDrum(painter);
  painter.drawLine(QLineF(8, 13, 13, 8));
  // The circles follow the line in order to cover its ends.
  painter.setBrush(kGreen);
  painter.drawEllipse(QPointF(8, 13), 2.5, 2.5);
  painter.drawEllipse(QPointF(13, 8), 2.5, 2.5);
}

void DrawDrumWithTable(QPainter& painter) {
  DrawDrum(painter);
  // Filled with the white brush that DrawDrum leaves set, so the table hides the drum behind it.
  painter.drawRect(QRectF(7.5, 7.5, 8, 8));
  painter.fillRect(QRectF(8, 8, 7, 2), kAmber);
  painter.drawLine(QLineF(11.5, 10.5, 11.5, 15));
  painter.drawLine(QLineF(8, 12.5, 15, 12.5));
}

template <typename T>
bool IsA(const TComponent& component) {
  // Casting a pointer gives null on a mismatch, where casting a reference would throw. Descendants
  // of T match too.
  return dynamic_cast<const T*>(&component) != nullptr;
}

struct Artwork {
  bool (*Suits)(const TComponent& component);
  void (*Draw)(QPainter& painter);
};

// Descendants come before their ancestors.
constexpr Artwork kArtwork[] = {
    {IsA<TCustomKXReportGenerator>, DrawReport},
    {IsA<TKXShape>, DrawShapes},
    {IsA<TKXReportBindSourceDataProvider>, DrawDrumWithLink},
    {IsA<TKXReportDBDataProvider>, DrawDrumWithTable},
    {IsA<TKXReportDataProvider>, DrawDrum},
};

QPixmap Render(const Artwork& artwork, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kGrid, size / kGrid);
  // The pen is scaled along with the drawing: at 24 pixels 16 / 24 of a unit times 1.5 is one
  // pixel.
  painter.setPen(QPen(kInk, kGrid / size));
  artwork.Draw(painter);
  // Painting has to end before the pixmap is handed out, and the painter would otherwise last
  // until the function returns.
  painter.end();
  return pixmap;
}

}  // namespace

QIcon ComponentIcon(const TComponent& component) {
  QIcon icon;
  for (const Artwork& artwork : kArtwork) {
    if (!artwork.Suits(component)) continue;
    icon.addPixmap(Render(artwork, kLargeIconSize));
    icon.addPixmap(Render(artwork, kSmallIconSize));
    break;
  }
  return icon;
}

}  // namespace quillmark
