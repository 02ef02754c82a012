#pragma once

#include <limits>
#include <memory>
#include <unordered_map>

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/layout/text/passage.h"
#include "quillmark/platform/layout/text/text_font.h"

namespace quillmark {

class TTableGrid;

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

/// What the parts of one layout share: the document, the resolution, and all that is worked out
/// only once. The document itself holds none of it.
class TLayoutContext {
 public:
  /// `page_height` is that of the pages' text area.
  TLayoutContext(const TKanthexKXData& document, TKXResolution resolution,
                 double page_height = kEndless);
  TLayoutContext(const TLayoutContext&) = delete;
  ~TLayoutContext();

  const TKXStyle& Style() const { return document_.Style; }
  TKXResolution Resolution() const { return resolution_; }
  double PageHeight() const { return page_height_; }
  /// That of the document's line grid, in pixels; 0 without one.
  float LinePitch() const { return line_pitch_; }

  /// A horizontal length in pixels, with its sign.
  float Offset(TKXStyleLength length) const {
    return length == 0 ? 0 : ToPixels(length, resolution_.X());
  }
  // A negative length counts as 0.
  float Width(TKXStyleLength length) const { return length > 0 ? Offset(length) : 0; }
  float Height(TKXStyleLength length) const {
    return length > 0 ? ToPixels(length, resolution_.Y()) : 0;
  }

  const TTextFont& Font(const TFontInfo& style) { return fonts_[style]; }
  const TTextFont& Font(int style_no) { return fonts_[Style().TextStyles[style_no]]; }

  const TKXListLevel& ListLevel(const TKXMarkerItemInfo& marker) const;
  /// The bullet or number of a marker that is not hidden.
  std::u16string_view MarkerText(const TKXMarkerItemInfo& marker);

  /// The passage in hand. Tables stand between passages, so one serves every depth.
  TPassage& Passage() { return passage_; }

  TTableGrid& Grid(const TKXTableItemInfo& table);

 private:
  float ToPixels(TKXStyleLength length, float pixels_per_inch) const;
  void NumberMarkers();

  const TKanthexKXData& document_;
  TKXResolution resolution_;
  double page_height_;
  float line_pitch_;
  TTextFonts fonts_;
  TPassage passage_;
  std::unordered_map<const TKXMarkerItemInfo*, TKXUnicodeString> marker_texts_;
  std::unordered_map<const TKXTableItemInfo*, std::unique_ptr<TTableGrid>> grids_;
};

}  // namespace quillmark
