/*
 * Files and hashes a text style, and tells symbol fonts by name.
 */
#include "quillmark/platform/document/styles/text_style.h"

#include <cmath>

#include "quillmark/platform/document/styles/style_support.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

bool TFontInfo::IsSymbolFont() const {
  const TKXUnicodeString name = KXLowerCaseW(FontName);
  // Names are compared in lower case, and the prefix also takes in names such as "Wingdings 2".
  return name == u"symbol" || name == u"opensymbol" || name == u"webdings" ||
         name.starts_with(u"wingdings");
}

void TFontInfo::DefineProperties(TFiler& filer) {
  filer.Property("FontName", FontName, u"Arial");
  // A NaN size would make a style unequal even to itself, so `TKXStyleList::Find` could not match
  // it.
  if (filer.Property("Size", Size, 10) && !std::isfinite(Size)) TFiler::ThrowInvalidValue("Size");
  filer.Property("Bold", Bold, false);
  filer.Property("Italic", Italic, false);
  filer.Property("Underline", Underline, false);
  filer.Property("StrikeOut", StrikeOut, false);
  filer.Enumeration("Script", Script, kxssNormal, kxssSuperscript);
  filer.Color("Color", Color, kBlack);
  filer.Color("BackColor", BackColor, kNoColor);
  filer.Property("IsLink", IsLink, false);
}

std::size_t TFontInfo::Hash() const {
  // `IsLink` is left out, so styles that differ only in it share a hash and `operator==` tells
  // them apart. A field that equality ignores must not be added here.
  return HashOf(FontName, Size, Bold, Italic, Underline, StrikeOut, Script, Color, BackColor);
}

}  // namespace quillmark
