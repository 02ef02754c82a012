#pragma once

#include <functional>
#include <memory>

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

class TCanvas;

/// Pixels in memory, to draw on or to look at.
class TBitmap final : public TObject {
 public:
  /// A size that is not positive, or beyond `kMaxPicturePixels`, gives an empty bitmap, 0 by 0.
  TBitmap(int width, int height, TAlphaColor fill = kNoColor);
  /// Decodes a picture; empty for a metafile or damaged data.
  explicit TBitmap(const TKXGraphicFM& picture);
  TBitmap(TBitmap&&) noexcept;
  TBitmap& operator=(TBitmap&&) noexcept;
  ~TBitmap() override;

  int Width() const;
  int Height() const;
  bool IsEmpty() const { return Width() == 0; }
  TAlphaColor Pixel(int x, int y) const;

  /// Calls `draw` with a canvas on the bitmap, unless that is empty.
  void Paint(const std::function<void(TCanvas&)>& draw);

  /// As PNG; an empty bitmap gives an empty picture.
  TKXGraphicFM ToPicture() const;
  void SaveToStream(TStream& stream) const;

 private:
  struct Pixels;
  std::unique_ptr<Pixels> pixels_;
};

}  // namespace quillmark
