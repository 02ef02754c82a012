#pragma once

#include <map>

#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/formats/html/html_flow.h"

namespace quillmark {

/// An <ol> or a <ul> whose items are being read.
struct TOpenList {
  static constexpr int kNoStyleYet = -1;

  int ListNo = kNoStyleYet;
  int Level = 0;
  std::int64_t Next = 1;
  int Step = 1;

  /// `outer` is the list that the element lies in, or null.
  static TOpenList Of(THtmlNode list, const TOpenList* outer);
};

/// Makes the list styles of a document, so that its markers count as the page's do.
class THtmlLists {
 public:
  /// Counter styles that lists count in decimal are noted in `omissions` as items use them.
  explicit THtmlLists(TKXOmissions& omissions) : omissions_(omissions) {}

  /// Starts the paragraph of an <li>.
  void AddItem(const TStyledElement& item, TOpenList& list, THtmlFlow& flow);
  /// Starts a paragraph for a marker that our writer has spelt out; false for any other element.
  bool AddWrittenMarker(const TStyledElement& marker, THtmlFlow& flow);

  /// Into a sheet that has no list styles yet.
  void StoreStyles(TKXStyle& style) const;

 private:
  struct Level {
    std::optional<TKXListLevel> look;
    std::optional<int> count;
  };
  using List = std::vector<Level>;

  int NewList();
  bool Suits(int list_no, int level, TKXListLevel look) const;
  void Count(TKXMarkerItemInfo& marker, const TKXListLevel& look, int value);

  TKXOmissions& omissions_;
  std::vector<List> lists_;
  std::map<int, int> written_lists_;  // The number in the file to ours.
};

}  // namespace quillmark
