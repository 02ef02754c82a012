/*
 * Numbers list items in two phases. While the body is written, WriteReference gives each marker
 * the id of its list's current instance and adds an instance when the list is new or must restart.
 * WriteDefinitions then writes the lists that were met and all instances, so it must run after the
 * last reference.
 */
#include "quillmark/platform/formats/docx/writing/numbering_writer.h"

#include "quillmark/platform/document/styles/list_formats.h"
#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

void TDocXNumberingWriter::WriteReference(TOutputBuffer& out, const TKXMarkerItemInfo& marker) {
  const int level = std::clamp(marker.ListLevel, 0, kMaxListLevels - 1);
  const int value = counter_.Next(marker).Value;
  // A list not met before yields 0, which no instance has. The reference lets the assignment below
  // make a new instance current.
  int& id = current_ids_[marker.ListNo];
  // An instance would start its level at the same number again under each later outer item.
  const bool outlived = id > 0 && instances_[id - 1].restart && level < instances_[id - 1].level;
  // After an instance that restarts level 1 at 5, a marker at level 0 gets a new instance, which
  // starts level 0 at the value just counted and so continues the numbers.
  const bool restarts = marker.UseStartFrom || outlived;
  if (id == 0 || restarts) {
    instances_.push_back({marker.ListNo, level, restarts ? std::optional(value) : std::nullopt});
    id = static_cast<int>(instances_.size());
  }
  out << "<w:numPr>" << TXmlValue{"ilvl", level} << TXmlValue{"numId", id} << "</w:numPr>";
}

void TDocXNumberingWriter::WriteDefinitions(TOutputBuffer& out) const {
  // The schema wants all abstract numberings before the first instance.
  for (const auto& [list_no, id] : current_ids_) WriteList(out, list_no);
  int id = 0;
  for (const Instance& instance : instances_) {
    out << "<w:num w:numId=\"" << ++id << "\">" << TXmlValue{"abstractNumId", instance.list_no};
    if (instance.restart) {
      out << "<w:lvlOverride w:ilvl=\"" << instance.level << "\">"
          << TXmlValue{"startOverride", std::max(*instance.restart, 0)} << "</w:lvlOverride>";
    }
    out << "</w:num>";
  }
}

void TDocXNumberingWriter::WriteList(TOutputBuffer& out, int list_no) const {
  out << "<w:abstractNum w:abstractNumId=\"" << list_no << "\">"
      << TXmlValue{"multiLevelType", "multilevel"};
  for (int level = 0; level < kMaxListLevels; ++level) {
    const TKXListLevel& info = markup_.Style().ListStyles[list_no].Level(level);
    out << "<w:lvl w:ilvl=\"" << level << "\">" << TXmlValue{"start", std::max(info.StartFrom, 0)}
        << TXmlValue{"numFmt", ListFormatOf(info.ListType).DocXName}
        << TXmlValue{"lvlText", TXmlText{info.FormatString}} << TXmlValue{"lvlJc", "left"}
        << "<w:pPr><w:ind";
    markup_.WriteLeftIndents(out, info.LeftIndent, info.FirstIndent);
    out << "/></w:pPr>";
    markup_.WriteRunProperties(out, info.Font);
    out << "</w:lvl>";
  }
  out << "</w:abstractNum>";
}

}  // namespace quillmark
