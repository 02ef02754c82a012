#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

struct TFilteredHtml {
  std::string Markup;
  std::string StyleSheet;  ///< What the <style> elements held.
  /// What the page has and the reader leaves out: drawings (<svg>, <canvas>), and the frames,
  /// objects, films and sounds that it brings in, with the first few of their addresses.
  int Drawings = 0;
  int Embedded = 0;
  std::vector<std::string> EmbeddedAddresses;
};

/// Keeps the text of a page and the tags and attributes that the reader has a use for. The parser
/// needs this: it takes quadratic time over deep nesting and over many attributes, and it aborts
/// the process at some mixtures of forms, frames, templates and SVG. Throws `EReadError` beyond
/// `kMaxHtmlDepth`.
TFilteredHtml FilterHtml(std::string_view html);

}  // namespace quillmark
