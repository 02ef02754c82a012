#pragma once

#include <map>

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/reading/xml_element.h"
#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// A picture of the package, or why there is none.
struct TDocXPicture {
  TKXGraphicFM Picture;  ///< Empty when it is left out.
  TKXOmissionKind Omission = kxokUnreadablePictures;
  std::string_view Name;  ///< The target that the file gives; empty for an unknown id.
};

/// The parts of a DocX file, found by their relationships. Nothing outside the package is ever
/// opened. Malformed XML throws `EReadError`.
class TDocXPackage {
 public:
  explicit TDocXPackage(const TDocXPartSource& source);
  /// One whose main part is another part, such as a header, with the relationships of its own.
  TDocXPackage(const TDocXPartSource& source, std::string main_name);
  ~TDocXPackage();

  // Root elements, which last as long as the package; none for a part that is missing.

  TXmlElement MainPart() { return Parse(main_name_); }
  /// "styles", "numbering" or "theme".
  TXmlElement SidePart(std::string_view type);
  /// Those of all the main part's relationships of a type such as "header", each once.
  std::vector<TXmlElement> PartsOfType(std::string_view type);

  // By the id of one of the main part's relationships.

  /// Empty when there is none.
  std::string_view LinkTarget(std::string_view id) const;
  /// The name of the part inside the package; empty when there is none.
  std::string PartName(std::string_view id) const;
  /// Empty when it is missing, outside the package, or nothing that can be shown.
  TDocXPicture Picture(std::string_view id);

 private:
  struct Part;
  struct Relationship {
    std::string_view type;  // The last word of it.
    std::string_view target;
    bool is_external;
    std::optional<TDocXPicture> picture;
  };
  using Relationships = std::map<std::string_view, Relationship>;

  TXmlElement Parse(const std::string& name);
  Relationships RelationshipsOf(const std::string& name);
  static std::optional<std::string> FindPart(const Relationships& relationships,
                                             std::string_view owner, std::string_view type);

  const TDocXPartSource& source_;
  std::vector<std::unique_ptr<Part>> parts_;
  std::size_t node_count_ = 0;
  std::string main_name_;
  Relationships relationships_;
  std::map<std::string, TDocXPicture> pictures_;  // By part name.
};

}  // namespace quillmark
