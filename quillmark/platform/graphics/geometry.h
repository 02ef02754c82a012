#pragma once

#include <limits>

namespace quillmark {

// Coordinates are pixels, with y growing downwards.

struct TPointF {
  float X = 0;
  float Y = 0;

  bool operator==(const TPointF&) const = default;
};

struct TSizeF {
  float Width = 0;
  float Height = 0;

  bool operator==(const TSizeF&) const = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  static constexpr TRectF At(TPointF corner, TSizeF size) {
    return {corner.X, corner.Y, corner.X + size.Width, corner.Y + size.Height};
  }

  constexpr float Width() const { return Right - Left; }
  constexpr float Height() const { return Bottom - Top; }
  constexpr TSizeF Size() const { return {Width(), Height()}; }
  constexpr TPointF Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }

  /// Whether its width and height are both positive and finite.
  constexpr bool HasArea() const {
    constexpr float kLargest = std::numeric_limits<float>::max();
    return Width() > 0 && Width() <= kLargest && Height() > 0 && Height() <= kLargest;
  }

  /// Smaller by `dx` on the left and right and by `dy` at the top and bottom.
  constexpr TRectF Inset(float dx, float dy) const {
    return {Left + dx, Top + dy, Right - dx, Bottom - dy};
  }

  bool operator==(const TRectF&) const = default;
};

/// The resolution of a standard pixel.
inline constexpr int kStandardPixelsPerInch = 96;

/// The resolutions, in pixels per inch, of the screen and of the device that is printed on.
struct TKXScreenAndDevice {
  int ScreenX = kStandardPixelsPerInch;
  int ScreenY = kStandardPixelsPerInch;
  int DeviceX = kStandardPixelsPerInch;
  int DeviceY = kStandardPixelsPerInch;
};

constexpr float KX_XToDevice(float x, const TKXScreenAndDevice& sad) {
  return x * sad.DeviceX / sad.ScreenX;
}
constexpr float KX_YToDevice(float y, const TKXScreenAndDevice& sad) {
  return y * sad.DeviceY / sad.ScreenY;
}
constexpr float KX_XToScreen(float x, const TKXScreenAndDevice& sad) {
  return x * sad.ScreenX / sad.DeviceX;
}
constexpr float KX_YToScreen(float y, const TKXScreenAndDevice& sad) {
  return y * sad.ScreenY / sad.DeviceY;
}

/// The pixels that lengths are converted to: a print device's, or else those of a screen.
struct TKXResolution {
  float PixelsPerInch = kStandardPixelsPerInch;
  const TKXScreenAndDevice* PSaD = nullptr;  ///< Set while printing.

  constexpr float X() const { return PSaD ? PSaD->DeviceX : PixelsPerInch; }
  constexpr float Y() const { return PSaD ? PSaD->DeviceY : PixelsPerInch; }
};

}  // namespace quillmark
