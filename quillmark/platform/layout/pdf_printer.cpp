#include "quillmark/platform/layout/pdf_printer.h"

#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <QIODevice>
#include <QPainter>

#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/layout/page_layout.h"
#include "quillmark/platform/layout/painting/glyph_texts.h"
#include "quillmark/platform/layout/pdf_actual_texts.h"
#include "quillmark/platform/layout/pdf_text_maps.h"

namespace quillmark {
namespace {

/// Fine enough for the thinnest border, and both a point and a standard pixel are whole numbers.
constexpr int kPdfPixelsPerInch = 576;

/// Qt neither lets exceptions pass nor looks at the result of a write, so a failure waits here.
class TStreamDevice final : public QIODevice {
 public:
  explicit TStreamDevice(TStream& stream) : stream_(stream) { open(WriteOnly | Unbuffered); }

  bool isSequential() const override { return true; }

  void ThrowIfFailed() const {
    if (failure_) std::rethrow_exception(failure_);
  }

  /// Keeps what comes from now on, the page that Qt finishes among it, until `WritePage`, when
  /// the page has spans to mark.
  void HoldPage(TPageTexts page) {
    page_ = std::move(page);
    is_holding_ = !page_.Spans.empty();
  }

  void WritePage() {
    if (!is_holding_) return;
    is_holding_ = false;
    const std::vector<TPdfEdit> edits = ActualTextEdits(tail_, page_);
    shifts_.Add(written_, edits);
    const std::string page = Edited(tail_, edits);
    Write(page.data(), static_cast<qint64>(page.size()));
    written_ += tail_.size();
    tail_.clear();
  }

  /// Keeps what comes from now on, the last page and the fonts after it, until `WriteTail`.
  void HoldTail() { is_holding_ = true; }

  void WriteTail(TGlyphTexts& texts) {
    is_holding_ = false;
    const std::string tail = WithGlyphTexts(tail_, written_, texts, texts.TakePage(), shifts_);
    Write(tail.data(), static_cast<qint64>(tail.size()));
  }

 private:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

  qint64 writeData(const char* data, qint64 size) override {
    if (is_holding_) {
      tail_.append(data, static_cast<std::size_t>(size));
    } else {
      Write(data, size);
      written_ += static_cast<std::size_t>(size);
    }
    return size;
  }

  void Write(const char* data, qint64 size) {
    try {
      if (!failure_) stream_.Write({data, static_cast<std::size_t>(size)});
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  TStream& stream_;
  std::exception_ptr failure_;
  bool is_holding_ = false;
  std::size_t written_ = 0;  // Of Qt's file, apart from what is held.
  std::string tail_;
  TPageTexts page_;
  TPdfShifts shifts_;
};

/// Qt takes 32 MB of buffers for each page, and the GNU allocator would hand them back to the
/// system each time, which can cost more than the page. It keeps up to twice the largest block that
/// it has seen freed. The block is never touched, so it takes no real memory.
void LetAllocatorKeepPageBuffers() {
  constexpr qsizetype kBlockSize = 24 << 20;
  const QByteArray block(kBlockSize, Qt::Uninitialized);
}

void SetUpPages(QPdfWriter& writer, const TKXPageSetup& page) {
  const QPageSize size({page.Width, page.Height}, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
  writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, {}));
  writer.setResolution(kPdfPixelsPerInch);
  writer.setCreator(QStringLiteral("Quillmark"));
}

void PaintPages(const TKXPageLayout& layout, TTextPdfWriter& writer, TStreamDevice& device) {
  QPainter painter;
  if (!painter.begin(&writer)) throw EWriteError("Cannot begin a PDF document");
  painter.setRenderHint(QPainter::LosslessImageRendering);
  TCanvas canvas(painter);
  for (int page_no = 0; page_no < layout.PageCount(); ++page_no) {
    if (page_no > 0) {
      // Qt finishes the page before.
      device.HoldPage(writer.Texts.TakePage());
      if (!writer.newPage()) throw EWriteError("Cannot begin a PDF page");
      device.WritePage();
    }
    device.ThrowIfFailed();
    layout.PaintPage(page_no, canvas);
  }
  device.HoldTail();
  if (!painter.end()) throw EWriteError("Cannot end a PDF document");
  device.WriteTail(writer.Texts);
}

void NoteMissingCharacters(const TGlyphTexts& texts, TKXOmissions& omissions) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(texts.FirstMissing()));
  omissions.Set(kxokMissingCharacters, texts.MissingCount(), FromUtf8(name));
}

}  // namespace

void PrintToPdf(const TKanthexKXData& document, TStream& stream) {
  EnsureGuiApplication();
  const TKXPageLayout layout(document,
                             {.DeviceX = kPdfPixelsPerInch, .DeviceY = kPdfPixelsPerInch});
  LetAllocatorKeepPageBuffers();
  TStreamDevice device(stream);
  TTextPdfWriter writer(&device);
  SetUpPages(writer, document.Page.Printable());
  PaintPages(layout, writer, device);
  device.ThrowIfFailed();
  NoteMissingCharacters(writer.Texts, document.Omissions());
}

}  // namespace quillmark
