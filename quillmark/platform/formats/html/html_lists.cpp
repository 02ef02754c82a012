/*
 * Gives list items their markers and gathers the list styles that those markers refer to. An
 * item's style is turned into a look; if the current list already has a different look at that
 * level, a new list is begun. Count then compares the item's number with the one that the list
 * would reach by itself, and writes it into the marker only where they differ. StoreStyles comes
 * after the last item, because looks are filled in as items arrive.
 */
#include "quillmark/platform/formats/html/html_lists.h"

#include <algorithm>

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/html/css_values.h"
#include "quillmark/platform/formats/html/markup_text.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

/// How far left of its text a marker stands, in twips.
constexpr TKXStyleLength kMarkerRoom = 360;

/// What a word of `list-style` says of the numbers. A counter style that lists don't hold counts in
/// decimal; positions, pictures and strings say nothing.
std::optional<TKXListType> CssListType(std::string_view word, TKXOmissions* omissions) {
  constexpr std::string_view kOtherNames[] = {"", "", "lower-latin",
                                              "upper-latin"};  // By `TKXListType`.
  constexpr std::string_view kNoNames[] = {"inside", "outside", "inherit", "initial", "unset"};
  // The index in the table is the value of the enumeration, so the order must match it.
  if (const auto other = ParseKeyword(word, kOtherNames)) return static_cast<TKXListType>(*other);
  // A bracket or a quote marks a picture or a string, which must not be taken for an unknown
  // counter style.
  if (word.empty() || ParseKeyword(word, kNoNames) || word.find_first_of("(\"'") != word.npos) {
    return std::nullopt;
  }
  std::string name(word);
  std::ranges::transform(name, name.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  const std::optional<TKXListType> type =
      FindListType(&TKXListFormat::CssName, std::string_view(name));
  if (!type && omissions) NoteDecimalNumbering(*omissions, FromUtf8(name));
  return type.value_or(kxltDecimal);
}

/// The level's type and text; an empty text for a list without markers.
/// `omissions` notes a counter style that lists count in decimal.
TKXListLevel LookOf(const TInheritedStyle& style, int level, TKXOmissions* omissions = nullptr) {
  constexpr std::string_view kBulletNames[] = {"disc", "circle", "square", "none"};
  constexpr std::u16string_view kBullets[] = {u"•", u"◦", u"▪", u""};
  TKXListLevel look = {.LeftIndent = style.Para.LeftIndent,
                       .FirstIndent = -std::min(kMarkerRoom, style.Para.LeftIndent),
                       .Font = style.Font};
  look.Font.BackColor = kNoColor;
  for (const std::string_view word : SplitCss(style.ListStyleType)) {
    if (const auto bullet = ParseKeyword(word, kBulletNames)) {
      look.FormatString = kBullets[*bullet];
    } else if (const auto type = CssListType(word, omissions)) {
      look.ListType = *type;
      // The number in the pattern counts levels from 1, so level 0 gives "%1.".
      look.FormatString = u"%" + IntToStr(level + 1) + u".";
    }
  }
  return look;
}

}  // namespace

TOpenList TOpenList::Of(THtmlNode list, const TOpenList* outer) {
  TOpenList open;
  if (outer) {
    open.ListNo = outer->ListNo;
    // A nested list is a deeper level of the same list style. Lists nested beyond the limit share
    // the last level.
    open.Level = std::min(outer->Level + 1, kMaxListLevels - 1);
  }
  if (list.HasAttribute("reversed")) {
    open.Step = -1;
    // Three items count 3, 2, 1. A "start" attribute, read afterwards, replaces this.
    open.Next = std::ranges::count(list.Children(), "li", &THtmlNode::Tag);
  }
  if (const auto start = ParseInteger(list.Attribute("start"))) open.Next = *start;
  return open;
}

void THtmlLists::AddItem(const TStyledElement& item, TOpenList& list, THtmlFlow& flow) {
  const int value = ParseInteger(item.Node.Attribute("value"))
                        .value_or(RoundToInt(static_cast<double>(list.Next)));
  // Added in 64 bits, as the largest int plus one would overflow. This comes before the return
  // below, so an item without a marker still uses up its number.
  list.Next = std::int64_t{value} + list.Step;
  const TKXListLevel look = LookOf(item.Style, list.Level, &omissions_);
  if (look.FormatString.empty()) return;
  // The new number is kept in the open list, so the items after this one join the same list.
  if (!Suits(list.ListNo, list.Level, look)) list.ListNo = NewList();
  Count(flow.AddMarker(list.ListNo, list.Level, item.Style), look, value);
}

bool THtmlLists::AddWrittenMarker(const TStyledElement& marker, THtmlFlow& flow) {
  const std::vector<std::string_view> numbers = SplitCss(marker.Node.Attribute("data-marker"));
  // The attribute holds the list, the level and the value, in this order. Nothing has been changed
  // yet when this returns false, so the element can still be read in the ordinary way.
  if (numbers.size() != 3 || marker.Css[TCss::kMarkerFormat].empty()) return false;
  const auto number = [&](int index) { return ParseInteger(numbers[index]).value_or(0); };
  const auto [list, is_new] = written_lists_.try_emplace(number(0));
  if (is_new) list->second = NewList();
  const int level = std::clamp(number(1), 0, kMaxListLevels - 1);

  TKXListLevel look = LookOf(marker.Style, level);
  look.FormatString = ParseString(marker.Css[TCss::kMarkerFormat]);
  look.FirstIndent = marker.Style.Para.FirstIndent;
  Count(flow.AddMarker(list->second, level, marker.Style), look, number(2));
  flow.KeepParagraph();
  return true;
}

int THtmlLists::NewList() {
  lists_.emplace_back();
  return static_cast<int>(lists_.size()) - 1;
}

bool THtmlLists::Suits(int list_no, int level, TKXListLevel look) const {
  if (list_no == TOpenList::kNoStyleYet) return false;
  const List& list = lists_[list_no];
  if (level >= std::ssize(list) || !list[level].look) return true;
  // Looks are compared without their starting numbers, since Count can set a number on the marker
  // itself. `look` is a copy, so the caller's is not touched.
  look.StartFrom = list[level].look->StartFrom;
  return look == list[level].look;
}

void THtmlLists::Count(TKXMarkerItemInfo& marker, const TKXListLevel& look, int value) {
  List& list = lists_[marker.ListNo];
  list.resize(std::max<std::size_t>(list.size(), marker.ListLevel + 1));
  Level& level = list[marker.ListLevel];
  if (!level.look) {
    level.look = look;
    level.look->StartFrom = value;
  }
  // After 1 and 2 the due number is 3, so an item with the value 5 gets an explicit start, and the
  // one after it is due at 6. In a reversed list each item after the first needs its own.
  const std::int64_t due = level.count ? std::int64_t{*level.count} + 1 : level.look->StartFrom;
  if (value != due) {
    marker.UseStartFrom = true;
    marker.StartFrom = value;
  }
  level.count = value;
  // A nested list under the next item starts afresh, so its first number is measured against the
  // level's start again.
  for (Level& deeper : std::span(list).subspan(marker.ListLevel + 1)) deeper.count.reset();
}

void THtmlLists::StoreStyles(TKXStyle& style) const {
  for (const List& list : lists_) {
    TKXListInfo info = {.Id = style.ListStyles.Count() + 1};
    // A level that no item used gets a default entry, so that the deeper ones keep their index.
    for (const Level& level : list) info.Levels.push_back(level.look.value_or(TKXListLevel()));
    style.ListStyles.Add(info);
  }
}

}  // namespace quillmark
