/*
 * Files, converts and hashes paragraph styles and their tab stops. A new field has to be added to
 * the filing and the hash, and to the conversion if it is a length.
 */
#include "quillmark/platform/document/styles/paragraph_style.h"

#include "quillmark/platform/document/styles/style_support.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void TKXTabStop::DefineProperties(TFiler& filer) {
  filer.Property("Position", Position, 0);
  filer.Enumeration("Align", Align, kxtaLeft, kxtaRight);
  filer.Enumeration("Leader", Leader, kxtlNone, kxtlEqualSign);
}

void TParaInfo::ConvertLengths(const TKXLengthConverter& convert) {
  // Pointers let one loop change the fields in place. LineSpacing stays out because it is a
  // percentage: 150 means the same in any units.
  for (auto* length :
       {&FirstIndent, &LeftIndent, &RightIndent, &SpaceBefore, &SpaceAfter, &LineHeight}) {
    *length = convert(*length);
  }
  for (TKXTabStop& tab : Tabs) tab.Position = convert(tab.Position);
}

void TParaInfo::DefineProperties(TFiler& filer) {
  // The two values after the field are the first and last of its enumeration, so a value added at
  // the end has to replace the last one here.
  filer.Enumeration("Alignment", Alignment, kxaLeft, kxaJustify);
  filer.Enumeration("Direction", Direction, kxpdFromText, kxpdRightToLeft);
  filer.Property("FirstIndent", FirstIndent, 0);
  filer.Property("LeftIndent", LeftIndent, 0);
  filer.Property("RightIndent", RightIndent, 0);
  filer.Property("SpaceBefore", SpaceBefore, 0);
  filer.Property("SpaceAfter", SpaceAfter, 0);
  filer.Property("LineSpacing", LineSpacing, 100);
  filer.Enumeration("LineRule", LineRule, kxlrMultiple, kxlrExactly);
  filer.Property("LineHeight", LineHeight, 0);
  DefineElements(filer, "Tab", Tabs, kMaxTabStops);
}

// Takes in each field that operator== compares, so equal styles get equal hashes.
std::size_t TParaInfo::Hash() const {
  std::size_t hash = HashOf(Alignment, Direction, FirstIndent, LeftIndent, RightIndent, SpaceBefore,
                            SpaceAfter, LineSpacing, LineRule, LineHeight);
  // Each stop is hashed together with the result so far, which carries all earlier stops into the
  // final value.
  for (const TKXTabStop& tab : Tabs) hash = HashOf(hash, tab.Position, tab.Align, tab.Leader);
  return hash;
}

}  // namespace quillmark
