#pragma once

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/formats/docx/reading/styles.h"

namespace quillmark {

/// A file's lists. The instances of an abstract numbering count on together, and so are one list
/// style; only an instance that redefines a level is a list of its own.
class TDocXNumbering {
 public:
  /// Numberings that lists count in decimal are noted in `omissions` as paragraphs use them.
  TDocXNumbering(TXmlElement numbering, TDocXStyles& styles, TKXOmissions& omissions);

  /// Makes the builder's paragraph a list item if its format says so. A list takes the font that
  /// its levels leave open from the mark of the first paragraph that uses it.
  void Apply(const TDocXParaFormat& paragraph, const TDocXRunFormat& mark,
             std::string_view style_id, TKXDocumentBuilder& builder);

 private:
  struct Level {
    TDocXRunFormat run;
    TKXListLevel info;  // But for the font.
    std::string_view style_id;
    std::string_view decimal_for;  // The numbering that the file asks for, where lists lack it.
  };
  struct List {
    std::map<int, Level> levels;
    std::string_view link;  // The style that leads to the list which this one stands for.
    std::optional<int> list_no;
  };
  struct Instance {
    int abstract_id = 0;
    std::optional<List> own;      // The levels that it redefines.
    std::map<int, int> restarts;  // By level, until that is first used.
  };

  void ReadLevel(TXmlElement level, std::optional<int> index, List& list) const;
  void ReadInstance(TXmlElement element);
  List* AbstractOf(const Instance& instance);
  static int AddListStyle(const List& list, const TDocXRunFormat& mark, TKXStyle& style);

  TDocXStyles& styles_;
  TKXOmissions& omissions_;
  std::map<int, List> abstracts_;
  std::map<int, Instance> instances_;
};

}  // namespace quillmark
