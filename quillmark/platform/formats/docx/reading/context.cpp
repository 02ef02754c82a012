/*
 * Implements what the DOCX readers share: a walk over child elements that resolves tracked changes
 * and wrappers, and the lookup of fonts and paragraphs in the document's style sheet. Both stop
 * with `EReadError` at a limit, so that a file cannot exhaust the stack or the style tables.
 */
#include "quillmark/platform/formats/docx/reading/context.h"

#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

constexpr std::string_view kWrappers[] = {"sdt",      "sdtContent", "customXml",
                                          "smartTag", "ins",        "moveTo"};
/// Deleted text, and the reading aids above Asian characters.
constexpr std::string_view kDropped[] = {"del", "moveFrom", "rt"};

void CheckStyleCount(const TKXStyle& style) {
  // The three lists share one limit. It is tested before the lookup, so once the sum is above it,
  // even a style that is already listed throws.
  if (style.TextStyles.Count() + style.ParaStyles.Count() + style.ListStyles.Count() >
      kMaxDocXStyles) {
    throw EReadError("Too many styles");
  }
}

}  // namespace

void TDocXReadContext::ForEachChild(TXmlElement parent,
                                    const std::function<void(TXmlElement)>& visit) {
  // The depth stays raised while `visit` runs, so a visitor that calls back adds to the same
  // count.
  const TScopedValue deeper(ElementDepth, ElementDepth + 1);
  if (ElementDepth > kMaxDocXDepth) throw EReadError("Elements are nested too deeply");
  for (const TXmlElement child : parent) {
    const std::string_view name = child.Name();
    if (name == "AlternateContent") {
      const TXmlElement fallback = child["Fallback"];
      // The fallback is preferred, but one that is missing or empty would lose the content, so the
      // choice is used then.
      ForEachChild(fallback.begin() != fallback.end() ? fallback : child["Choice"], visit);
    } else if (std::ranges::count(kWrappers, name) > 0) {
      // What is in a wrapper reaches the visitor as if it were a direct child, in its original
      // place.
      ForEachChild(child, visit);
    } else if (std::ranges::count(kDropped, name) == 0) {
      visit(child);
    }
  }
}

int TDocXReadContext::StyleNo(const TFontInfo& font) {
  CheckStyleCount(Document.Style);
  return Document.Style.TextStyles.FindOrAdd(font);
}

int TDocXReadContext::ParaNo(const TParaInfo& para) {
  CheckStyleCount(Document.Style);
  return Document.Style.ParaStyles.FindOrAdd(para);
}

}  // namespace quillmark
