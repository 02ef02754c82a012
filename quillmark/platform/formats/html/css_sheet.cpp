/*
 * Turns the text of a style sheet into a map from simple selectors to declarations, and overlays
 * the matching ones on those of an element. Construction does all the parsing: comments go first,
 * then the text is cut into rules, whose selectors become keys in one normal form. Apply builds
 * keys of that same form from a tag and its classes, so the two sides must change together.
 */
#include "quillmark/platform/formats/html/css_sheet.h"

#include <algorithm>

#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// Also without the marks of the HTML comment that old pages wrap a sheet in.
std::string WithoutComments(std::string_view text) {
  std::string kept;
  while (!text.empty()) {
    std::size_t length = 1;
    if (text.starts_with("/*")) {
      // An unclosed comment takes the rest of the text: find gives npos, so the minimum is size -
      // 2, and adding 2 removes everything.
      length = std::min(text.find("*/", 2), text.size() - 2) + 2;
    } else if (text.starts_with("<!--")) {
      length = 4;
    } else if (text.starts_with("-->")) {
      length = 3;
    } else {
      kept += text.front();
    }
    text.remove_prefix(length);
  }
  return kept;
}

/// The selector with its tag in lower case; empty unless it is of a simple kind.
std::string SimpleSelector(std::string_view selector) {
  // A link is never anything but fresh.
  if (selector.ends_with(":link")) selector = selector.substr(0, selector.rfind(':'));
  if (selector.find_first_of(" \t\r\n>+~:[#@") != std::string_view::npos) return {};
  const std::size_t dot = std::min(selector.find('.'), selector.size());
  // Only the tag is folded, so "P.Note" becomes "p.Note"; class names keep their case.
  return AsciiLowerCase(selector.substr(0, dot)).append(selector.substr(dot));
}

}  // namespace

TCssSheet::TCssSheet(std::string_view text) : text_(WithoutComments(text)) {
  const std::string_view sheet = text_;
  for (std::size_t start = 0, end = 0; start < sheet.size(); start = end + 1) {
    const std::size_t open = end = FindInCss(sheet, "{;", start);
    if (open == sheet.size() || sheet[open] == ';') continue;
    // Inner braces are balanced, so an "@media" block ends at its own closing brace and reaches
    // AddRule whole, which drops it.
    end = FindInCss(sheet, "}", open + 1);
    AddRule(TrimSpaces(sheet.substr(start, open - start)), sheet.substr(open + 1, end - open - 1));
  }
}

void TCssSheet::AddRule(std::string_view selectors, std::string_view body) {
  if (selectors.starts_with('@')) {
    if (selectors.starts_with("@page") && selectors.find(':') == std::string_view::npos) {
      page_.Parse(body);
    }
    return;
  }
  TCssDeclarations declarations;
  declarations.Parse(body);
  ++rule_count_;
  for (const std::string_view selector : SplitCss(selectors, ",")) {
    const std::string key = SimpleSelector(selector);
    if (key.empty() || rules_.size() >= kMaxCssSelectors) continue;
    Rule& rule = rules_[key];
    rule.declarations.Overlay(declarations);
    // Pairs compare the tag first, so "p.note" from rule 1 beats ".note" from rule 9; only among
    // equals does the later rule win.
    rule.strength = {!key.starts_with('.'), rule_count_};
  }
}

const TCssSheet::Rule* TCssSheet::Find(std::string_view selector) const {
  const auto found = rules_.find(selector);
  return found == rules_.end() ? nullptr : &found->second;
}

void TCssSheet::Apply(std::string_view tag, std::string_view classes,
                      TCssDeclarations& declarations) const {
  // These are weaker than the class rules, so they go on before the sorted matches.
  for (const Rule* rule : {Find("*"), Find(tag)}) {
    if (rule) declarations.Overlay(rule->declarations);
  }
  std::vector<const Rule*> matches;
  for (const std::string_view name : SplitCss(classes)) {
    const std::string selector = std::string(tag).append(".").append(name);
    for (const Rule* rule : {Find(selector), Find(std::string_view(selector).substr(tag.size()))}) {
      if (rule) matches.push_back(rule);
    }
  }
  std::ranges::sort(matches, {}, &Rule::strength);
  for (const Rule* rule : matches) declarations.Overlay(rule->declarations);
}

}  // namespace quillmark
