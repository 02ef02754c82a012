#pragma once

#include <map>

#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/reading/xml_element.h"
#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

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

  // By the id of one of the main part's relationships.

  /// Empty when there is none.
  std::string_view LinkTarget(std::string_view id) const;
  /// The name of the part inside the package; empty when there is none.
  std::string PartName(std::string_view id) const;
  /// Empty when it is missing, outside the package, or nothing that can be shown.
  TKXGraphicFM Picture(std::string_view id);

 private:
  struct Part;
  struct Relationship {
    std::string_view type;  // The last word of it.
    std::string_view target;
    bool is_external;
    std::optional<TKXGraphicFM> picture;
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
  std::map<std::string, TKXGraphicFM> pictures_;  // By part name.
};

}  // namespace quillmark
