#pragma once

#include <string>
#include <string_view>

namespace quillmark {

struct TFilteredHtml {
  std::string Markup;
  std::string StyleSheet;  ///< What the <style> elements held.
};

/// Keeps the text of a page and the tags and attributes that the reader has a use for. The parser
/// needs this: it takes quadratic time over deep nesting and over many attributes, and it aborts
/// the process at some mixtures of forms, frames, templates and SVG. Throws `EReadError` beyond
/// `kMaxHtmlDepth`.
TFilteredHtml FilterHtml(std::string_view html);

}  // namespace quillmark
