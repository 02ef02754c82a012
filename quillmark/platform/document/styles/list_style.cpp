/*
 * Files, converts, hashes and looks up the levels of a list style.
 */
#include "quillmark/platform/document/styles/list_style.h"

#include <algorithm>

#include "quillmark/platform/document/styles/style_support.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

// The defaults repeat the initializers in the struct and must change together with them.
void TKXListLevel::DefineProperties(TFiler& filer) {
  filer.Enumeration("ListType", ListType, kxltBullet, kxltLastListType);
  filer.Property("FormatString", FormatString, u"•");
  filer.Property("StartFrom", StartFrom, 1);
  filer.Property("LeftIndent", LeftIndent, 0);
  filer.Property("FirstIndent", FirstIndent, 0);
  filer.Group("Font", [&](TFiler& group) { Font.DefineProperties(group); });
}

const TKXListLevel& TKXListInfo::Level(int level) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const TKXListLevel kPlainBullet;
  // Without this, the upper end of the clamp below would be -1, under its lower end. With three
  // levels, level 5 gives the last one and level -1 the first.
  if (Levels.empty()) return kPlainBullet;
  return Levels[std::clamp(level, 0, static_cast<int>(Levels.size()) - 1)];
}

void TKXListInfo::ConvertLengths(const TKXLengthConverter& convert) {
  for (TKXListLevel& level : Levels) {
    level.LeftIndent = convert(level.LeftIndent);
    level.FirstIndent = convert(level.FirstIndent);
  }
}

void TKXListInfo::DefineProperties(TFiler& filer) {
  filer.Property("Id", Id, 0);
  DefineElements(filer, "Level", Levels, kMaxListLevels);
}

// Covers each field that operator== compares, so equal lists hash alike. Id is among them because
// lists that differ in nothing else still count separately.
std::size_t TKXListInfo::Hash() const {
  std::size_t hash = HashOf(Id);
  for (const TKXListLevel& level : Levels) {
    hash = HashOf(hash, level.ListType, level.FormatString, level.StartFrom, level.LeftIndent,
                  level.FirstIndent, level.Font.Hash());
  }
  return hash;
}

}  // namespace quillmark
