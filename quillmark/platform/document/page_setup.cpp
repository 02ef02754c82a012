/*
 * Fits a page setup to what can be printed, and files its properties. Printable() works on a copy,
 * one axis at a time and the paper before its margins. The limits for header, footer and line
 * pitch come from the fitted height, so they are applied last.
 */
#include "quillmark/platform/document/page_setup.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// std::clamp would hand a NaN back, since it compares false with both ends.
double Within(double value, double least, double most) {
  return std::isnan(value) ? least : std::clamp(value, least, most);
}

void MakePrintable(double& size, double& first_margin, double& second_margin) {
  size = Within(size, kMinTextAreaSize, kMaxPageSize);
  first_margin = Within(first_margin, 0, size);
  second_margin = Within(second_margin, 0, size);

  // Not negative, as the size is at least kMinTextAreaSize. Both margins shrink by one factor and
  // keep their proportion: with a room of 90, margins of 60 and 120 become 30 and 60.
  const double room = size - kMinTextAreaSize;
  if (const double margins = first_margin + second_margin; margins > room) {
    first_margin *= room / margins;
    second_margin *= room / margins;
  }
}

}  // namespace

TKXPageSetup TKXPageSetup::Printable() const {
  TKXPageSetup page = *this;
  MakePrintable(page.Width, page.LeftMargin, page.RightMargin);
  MakePrintable(page.Height, page.TopMargin, page.BottomMargin);
  page.HeaderMargin = Within(page.HeaderMargin, 0, page.Height);
  page.FooterMargin = Within(page.FooterMargin, 0, page.Height);
  // Keeps kMinTextAreaSize free between header and bottom margin. Rounding in the scaled margins
  // could bring the difference just below 0, and std::clamp needs an upper end that is not below
  // the lower.
  const double lowest_top = std::max(page.Height - page.BottomMargin - kMinTextAreaSize, 0.0);
  page.HeaderReach = Within(page.HeaderReach, 0, lowest_top);
  page.LinePitch = Within(page.LinePitch, 0, page.Height);
  return page;
}

void TKXPageSetup::DefineProperties(TFiler& filer) {
  constexpr TKXPageSetup kDefault;
  filer.Property("Width", Width, kDefault.Width);
  filer.Property("Height", Height, kDefault.Height);
  filer.Property("LeftMargin", LeftMargin, kDefault.LeftMargin);
  filer.Property("TopMargin", TopMargin, kDefault.TopMargin);
  filer.Property("RightMargin", RightMargin, kDefault.RightMargin);
  filer.Property("BottomMargin", BottomMargin, kDefault.BottomMargin);
  filer.Property("HeaderMargin", HeaderMargin, kDefault.HeaderMargin);
  filer.Property("FooterMargin", FooterMargin, kDefault.FooterMargin);
  filer.Property("HeaderReach", HeaderReach, kDefault.HeaderReach);
  filer.Property("LinePitch", LinePitch, kDefault.LinePitch);
}

}  // namespace quillmark
