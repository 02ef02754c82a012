#include "quillmark/platform/layout/painting/pdf_link.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QUrl>

#include "quillmark/platform/document/links.h"
#include "quillmark/platform/layout/painting/glyph_texts.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// Empty for a harmful address, and for a bookmark or a relative one, which have no scheme.
QString SafeAddress(std::u16string_view target) {
  const QUrl url(QStringView(target).toString());
  if (!IsHarmlessLink(target) || url.isRelative()) return {};
  // Qt puts it into a PDF string as it stands.
  return QString::fromLatin1(
      url.toEncoded().replace('\\', "%5C").replace('(', "%28").replace(')', "%29"));
}

}  // namespace

// Qt writes a link only for text with an anchor, so this stretches a blank over the rectangle.
void AddPdfLink(QPainter& painter, const TRectF& rect, std::u16string_view target) {
  if (painter.paintEngine()->type() != QPaintEngine::Pdf || target.size() > kMaxPdfLinkLength)
    return;
  const QString address = SafeAddress(target);
  if (address.isEmpty() || rect.Width() <= 0 || rect.Height() <= 0) return;

  QTextCharFormat anchor;
  anchor.setAnchor(true);
  anchor.setAnchorHref(address);
  QTextLayout blank{QString(QChar::Nbsp)};
  blank.setFormats({{0, 1, anchor}});
  blank.beginLayout();
  const QTextLine line = blank.createLine();
  blank.endLayout();
  // The link reaches this far up from the baseline.
  const qreal height = line.ascent() - line.descent();
  if (line.naturalTextWidth() <= 0 || height <= 0) return;

  if (TGlyphTexts* texts = GlyphTextsOf(painter)) {
    std::vector<std::uint32_t> numbers;
    for (const QGlyphRun& run : line.glyphRuns()) {
      for (const quint32 glyph : run.glyphIndexes())
        numbers.push_back(texts->Add(run.rawFont(), glyph, u" ").Number);
    }
    texts->Draw(numbers, {});
  }
  painter.save();
  painter.setPen(Qt::black);
  painter.translate(rect.Left, rect.Bottom);
  painter.scale(rect.Width() / line.naturalTextWidth(), rect.Height() / height);
  blank.draw(&painter, {0, -line.ascent()});
  painter.restore();
}

}  // namespace quillmark
