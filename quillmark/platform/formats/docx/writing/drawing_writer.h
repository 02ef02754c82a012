#pragma once

#include "quillmark/platform/document/items/rect_item.h"
#include "quillmark/platform/formats/docx/writing/resources.h"
#include "quillmark/platform/formats/docx/writing/style_markup.h"

namespace quillmark {

/// Writes pictures, shapes and other rectangular items, each as a run with a picture.
class TDocXDrawingWriter {
 public:
  TDocXDrawingWriter(TOutputBuffer& out, const TDocXStyleMarkup& markup, TDocXResources& resources)
      : out_(out), markup_(markup), resources_(resources) {}

  /// `backdrop` is the color that the item stands on.
  void Write(const TKXRectItemInfo& item, bool hidden, TAlphaColor backdrop);

 private:
  int Emu(TKXStyleLength length) const;
  void WriteFrameStart(const TKXRectItemInfo& item, const TKXExportPicture& exported);
  void WriteGraphic(const TKXRectItemInfo& item, const TKXExportPicture& exported,
                    TAlphaColor backdrop);

  TOutputBuffer& out_;
  const TDocXStyleMarkup& markup_;
  TDocXResources& resources_;
  int drawing_id_ = 0;
};

}  // namespace quillmark
