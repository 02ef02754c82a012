/*
 * Reads the numbering part into lists and makes paragraphs items of them. The constructor fills
 * two maps, abstract lists and the instances that refer to them; `Apply` goes from a paragraph's
 * numbering id to an instance, then to its list, and adds a list style to the document when that
 * list is first used. `Apply` changes what it reads, as it remembers list numbers and uses up
 * restarts, so paragraphs must come in document order.
 */
#include "quillmark/platform/formats/docx/reading/numbering.h"

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/bullets.h"
#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// Whether the marker text has more than the numbers of levels.
bool HasOwnText(std::u16string_view format) {
  // Steps by two, as a level's number is written as `%` and a digit: "%1%2" passes to the end and
  // gives false, "%1." stops at the full stop and gives true. Empty text gives false.
  for (std::size_t i = 0; i < format.size(); i += 2) {
    const bool is_number = format[i] == u'%' && i + 1 < format.size() && format[i + 1] >= u'1' &&
                           format[i + 1] <= u'9';
    if (!is_number) return true;
  }
  return false;
}

}  // namespace

TDocXNumbering::TDocXNumbering(TXmlElement numbering, TDocXStyles& styles, TKXOmissions& omissions)
    : styles_(styles), omissions_(omissions) {
  // Instances may come before the abstract lists they name: only the id is kept here, and
  // `AbstractOf` looks it up later.
  for (const TXmlElement element : numbering) {
    if (element.Is("num")) ReadInstance(element);
    if (!element.Is("abstractNum")) continue;
    List& list = abstracts_[element.Integer("abstractNumId").value_or(0)];
    list.link = element["numStyleLink"].Value();
    for (const TXmlElement child : element) {
      if (child.Is("lvl")) ReadLevel(child, child.Integer("ilvl"), list);
    }
  }
}

void TDocXNumbering::ReadLevel(TXmlElement level, std::optional<int> index, List& list) const {
  // `AddListStyle` makes as many levels as the highest index needs, so an index out of range must
  // not get into the map.
  if (!index || *index < 0 || *index >= kMaxListLevels) return;
  const TDocXParaFormat para = TDocXParaFormat::Read(level["pPr"]);
  const std::string_view format = level["numFmt"].Value();
  const std::optional<TKXListType> type = FindListType(&TKXListFormat::DocXName, format);
  // Replaces the whole level, so a level redefined by an instance takes nothing from the abstract
  // one. An unknown number format counts in decimal, and its name stays in `decimal_for` for
  // `Apply` to note.
  Level& read = list.levels[*index] = {TDocXRunFormat::Read(level["rPr"], styles_.Theme()),
                                       {.ListType = type.value_or(kxltDecimal),
                                        .FormatString = DocXName(level["lvlText"].Value()),
                                        .StartFrom = level["start"].Integer().value_or(0),
                                        .LeftIndent = para.LeftIndent.value_or(0),
                                        .FirstIndent = para.FirstIndent.value_or(0)},
                                       level["pStyle"].Value(),
                                       type ? std::string_view() : format};
  // A level that shows no number and no text of its own has no marker.
  if (read.info.ListType == kxltNone && !HasOwnText(read.info.FormatString)) {
    read.info.FormatString.clear();
  }
  // The font belonged to the bullet that is replaced. Without it, the marker takes the font of the
  // paragraph mark in `AddListStyle`.
  if (const auto bullet = PortableBullet(read.info.FormatString)) {
    read.info.FormatString = *bullet;
    read.run.FontName.reset();
  }
}

void TDocXNumbering::ReadInstance(TXmlElement element) {
  Instance& instance = instances_[element.Integer("numId").value_or(0)];
  instance.abstract_id = element["abstractNumId"].Integer().value_or(0);
  for (const TXmlElement change : element) {
    const std::optional<int> index = change.Integer("ilvl");
    // Passes over children that are no level overrides, such as `abstractNumId`.
    if (!index) continue;
    // A new start alone does not create `own`, so such an instance still shares the abstract
    // list's style.
    if (const auto start = change["startOverride"].Integer()) instance.restarts[*index] = *start;
    if (const TXmlElement level = change["lvl"]) {
      ReadLevel(level, index, instance.own ? *instance.own : instance.own.emplace());
    }
  }
}

// Follows a style link one step only, so links in a circle cannot loop. If list 5 links to a style
// with numbering id 3, and instance 3 names list 2, the result is list 2; the levels and restarts
// of instance 3 itself are not used. Where the style leads to no known instance, the linking list
// stays.
TDocXNumbering::List* TDocXNumbering::AbstractOf(const Instance& instance) {
  auto found = abstracts_.find(instance.abstract_id);
  if (found != abstracts_.end() && !found->second.link.empty()) {
    const auto linked =
        instances_.find(styles_.Find(found->second.link).Format.Para.NumberingId.value_or(0));
    if (linked != instances_.end()) found = abstracts_.find(linked->second.abstract_id);
  }
  return found == abstracts_.end() ? nullptr : &found->second;
}

void TDocXNumbering::Apply(const TDocXParaFormat& paragraph, const TDocXRunFormat& mark,
                           std::string_view style_id, TKXDocumentBuilder& builder) {
  const int id = paragraph.NumberingId.value_or(0);
  const auto found = instances_.find(id);
  if (id == 0 || found == instances_.end()) return;
  Instance& instance = found->second;
  List* list = AbstractOf(instance);
  if (!list) return;
  if (instance.own) {
    // Keeps the levels already there, so redefined ones win and the abstract list fills the gaps.
    // Repeating it for later paragraphs adds nothing.
    instance.own->levels.insert(list->levels.begin(), list->levels.end());
    list = &*instance.own;
  }

  // The paragraph's own level comes first, then the level tied to its style (the highest, if
  // several are), then level 0.
  int level = 0;
  for (const auto& [index, known] : list->levels) {
    if (!style_id.empty() && known.style_id == style_id) level = index;
  }
  level = paragraph.NumberingLevel.value_or(level);
  const auto used = list->levels.find(level);
  if (used == list->levels.end()) return;
  // Some programs put every heading into a list that shows nothing.
  const TKXListLevel& info = used->second.info;
  // The sum is where the first line starts: indents of 720 and -720 give 0 and leave the paragraph
  // out of the list, 720 and -360 keep it in.
  if (info.FormatString.empty() && info.LeftIndent + info.FirstIndent == 0) return;

  if (!used->second.decimal_for.empty()) {
    NoteDecimalNumbering(omissions_, FromUtf8(used->second.decimal_for));
  }
  if (!list->list_no) list->list_no = AddListStyle(*list, mark, builder.Data().GetStyle());
  TKXMarkerItemInfo& marker = builder.SetMarker(*list->list_no, level);
  // Taking the restart out makes it work once: with a start of 5, the first item at this level
  // gets 5 and the later ones count on.
  if (const auto restart = instance.restarts.extract(level)) {
    marker.UseStartFrom = true;
    marker.StartFrom = restart.mapped();
  }
}

int TDocXNumbering::AddListStyle(const List& list, const TDocXRunFormat& mark, TKXStyle& style) {
  TKXListInfo info = {.Id = style.ListStyles.Count()};
  // `Apply` has found a level by now, so the map is not empty. Levels 0 and 2 give three entries,
  // the middle one left at its defaults.
  info.Levels.resize(list.levels.rbegin()->first + 1);
  for (const auto& [index, level] : list.levels) {
    TDocXRunFormat run = mark;
    // An underlined paragraph does not underline its marker, but a level may still ask for it, as
    // its own format is applied afterwards.
    run.Underline.reset();
    run.Apply(level.run);
    info.Levels[index] = level.info;
    info.Levels[index].Font = run.ToFont();
  }
  return style.ListStyles.Add(info);
}

}  // namespace quillmark
