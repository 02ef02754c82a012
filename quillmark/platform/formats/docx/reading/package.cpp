/*
 * Finds the parts of a package through relationships and parses them with pugixml. The
 * constructors settle the main part's name first and then read its relationships, against which
 * later lookups by id or type are made; targets become part names relative to the main part's
 * folder. Parsed parts, those of the relationships included, stay in `parts_`, because elements
 * and the views in `relationships_` point into them. One node count runs over all parts that a
 * package parses.
 */
#include "quillmark/platform/formats/docx/reading/package.h"

#include <algorithm>

#include <pugixml.hpp>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// With its slash; empty at the root.
std::string_view FolderOf(std::string_view name) { return name.substr(0, name.rfind('/') + 1); }

/// The name of the part that a target means in the relationships of `owner`.
std::string Resolve(std::string_view owner, std::string_view target) {
  // With the owner "word/document.xml", "media/a.png" gives "word/media/a.png", "../a.xml" gives
  // "a.xml", and "/word/a.xml" starts from the root and gives "word/a.xml".
  std::string name(target.starts_with('/') ? "" : FolderOf(owner));
  for (std::size_t slash = 0; (slash = target.find('/')) != std::string_view::npos;) {
    const std::string_view folder = target.substr(0, slash + 1);
    if (folder == "../") {
      // Dropping the slash lets `FolderOf` cut the last folder: "word/" becomes "word", then
      // empty. At the root, going up changes nothing.
      if (!name.empty()) name.pop_back();
      name.resize(FolderOf(name).size());
    } else if (folder != "./" && folder != "/") {
      name += folder;
    }
    target.remove_prefix(folder.size());
  }
  return name += target;
}

/// At least as many as the elements and attributes, which cost far more parsed than written.
std::size_t CountNodes(std::string_view xml) {
  // An element with two attributes counts three; its end tag adds nothing. An equals sign in text
  // counts as well, so the result may be too high.
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < xml.size(); ++i) {
    count += xml[i] == '=' || (xml[i] == '<' && xml[i + 1] != '/');
  }
  return count;
}

}  // namespace

// Kept behind a pointer, so that growth of `parts_` moves neither the bytes nor the tree that
// points into them. `bytes` comes first and so outlives `document` on destruction.
struct TDocXPackage::Part {
  std::string bytes;  // The document is parsed in place.
  pugi::xml_document document;
};

TDocXPackage::TDocXPackage(const TDocXPartSource& source) : source_(source) {
  // The empty name stands for the package itself, whose relationships are in "_rels/.rels".
  main_name_ = FindPart(RelationshipsOf(""), "", "officeDocument").value_or("word/document.xml");
  relationships_ = RelationshipsOf(main_name_);
}

TDocXPackage::TDocXPackage(const TDocXPartSource& source, std::string main_name)
    : source_(source), main_name_(std::move(main_name)) {
  relationships_ = RelationshipsOf(main_name_);
}

TDocXPackage::~TDocXPackage() = default;

TXmlElement TDocXPackage::SidePart(std::string_view type) {
  // The fallback for a file that lacks the relationship, such as "word/styles.xml" beside
  // "word/document.xml".
  const std::string usual = type == "theme" ? "theme/theme1.xml" : std::string(type) + ".xml";
  return Parse(FindPart(relationships_, main_name_, type).value_or(Resolve(main_name_, usual)));
}

std::string_view TDocXPackage::LinkTarget(std::string_view id) const {
  const auto found = relationships_.find(id);
  return found == relationships_.end() ? std::string_view() : found->second.target;
}

std::vector<TXmlElement> TDocXPackage::PartsOfType(std::string_view type) {
  std::vector<std::string> names;
  for (const auto& [id, entry] : relationships_) {
    if (entry.type == type && !entry.is_external)
      names.push_back(Resolve(main_name_, entry.target));
  }
  // Several ids may lead to one part, which is to be parsed once; `unique` needs equal names side
  // by side. The parts thus come in the order of their names, not of their use.
  std::ranges::sort(names);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<TXmlElement> parts;
  for (const std::string& name : names) {
    if (const TXmlElement root = Parse(name)) parts.push_back(root);
  }
  return parts;
}

std::string TDocXPackage::PartName(std::string_view id) const {
  const auto found = relationships_.find(id);
  if (found == relationships_.end() || found->second.is_external) return {};
  return Resolve(main_name_, found->second.target);
}

// Remembers results twice, by relationship and by part name, so two ids for one part load it once.
// Failures are remembered too. `Omission` keeps its default even when the picture loads, so it
// means something only while `Picture` is empty.
TDocXPicture TDocXPackage::Picture(std::string_view id) {
  const auto found = relationships_.find(id);
  if (found == relationships_.end()) return {};
  Relationship& relationship = found->second;
  if (relationship.is_external) return {{}, kxokLinkedPictures, relationship.target};
  if (relationship.picture) return *relationship.picture;

  const auto [entry, is_new] = pictures_.try_emplace(Resolve(main_name_, relationship.target));
  TDocXPicture& picture = entry->second;
  if (is_new) {
    picture.Name = relationship.target;
    if (std::optional<std::string> bytes = source_(entry->first)) {
      if (IsTooLargePicture(*bytes)) {
        picture.Omission = kxokLargePictures;
      } else {
        picture.Picture = TKXGraphicFM::Load(std::move(*bytes)).value_or(TKXGraphicFM());
      }
    }
  }
  return relationship.picture.emplace(picture);
}

// Parses anew on each call, and each call adds to the node count, so callers should keep the root
// they get.
TXmlElement TDocXPackage::Parse(const std::string& name) {
  std::optional<std::string> bytes = source_(name);
  if (!bytes) return {};
  node_count_ += CountNodes(*bytes);
  // Checked before parsing, so that the memory for an oversized tree is never taken.
  if (node_count_ > kMaxDocXNodes) throw EReadError("The DocX file has too many elements");

  // The bytes must be in their final place before the parser runs. White space that is an
  // element's only content is kept, or a text of a single space would be lost.
  Part& part = *parts_.emplace_back(std::make_unique<Part>());
  part.bytes = std::move(*bytes);
  // The parser skips a document type, and so knows no entities but those of XML itself.
  const pugi::xml_parse_result result = part.document.load_buffer_inplace(
      part.bytes.data(), part.bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw EReadError("The DocX file is damaged: " + std::string(result.description()));
  return TXmlElement(part.document.document_element().internal_object());
}

TDocXPackage::Relationships TDocXPackage::RelationshipsOf(const std::string& name) {
  const std::string folder(FolderOf(name));
  Relationships relationships;
  for (const TXmlElement entry : Parse(folder + "_rels/" + name.substr(folder.size()) + ".rels")) {
    const std::string_view type = entry.Attribute("Type");
    // Only the word after the last slash of the type is kept, so types that differ in what stands
    // before it compare equal. If an id occurs twice, the later entry wins.
    relationships[entry.Attribute("Id")] = {type.substr(FolderOf(type).size()),
                                            entry.Attribute("Target"),
                                            entry.Attribute("TargetMode") == "External"};
  }
  return relationships;
}

std::optional<std::string> TDocXPackage::FindPart(const Relationships& relationships,
                                                  std::string_view owner, std::string_view type) {
  // Goes by the order of the ids, not of the file, where several parts have the type.
  for (const auto& [id, entry] : relationships) {
    if (entry.type == type && !entry.is_external) return Resolve(owner, entry.target);
  }
  return std::nullopt;
}

}  // namespace quillmark
