/*
 * Turns a range of items into a snapshot and back into a native document. Of() shares the snapshot
 * that a memory stream already carries, and otherwise reads the stream's bytes. WriteTo() builds a
 * temporary document from clones, since the snapshot's own items must not change.
 */
#include "quillmark/platform/document/snapshot.h"

#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/document/tables/nesting.h"

namespace quillmark {

// The sheet must be the one that the items' style numbers refer to.
TKXSnapshot::TKXSnapshot(std::vector<TKXItemPtr> items, const TKXStyle& sheet)
    : items_(std::move(items)), styles_(sheet.GetUnits()) {
  for (const TKXItemPtr& item : items_) {
    styles_.Add(*item, sheet);
    table_depth_ = std::max(table_depth_, TableDepthOf(*item));
  }
}

std::shared_ptr<const TKXSnapshot> TKXSnapshot::Of(TStream& stream) {
  if (const auto* memory = dynamic_cast<const TKXMemoryStream*>(&stream)) {
    auto snapshot = std::dynamic_pointer_cast<const TKXSnapshot>(memory->DeferredContent());
    if (snapshot) return snapshot;
  }
  TKanthexKXData document;
  ReadKXF(stream.ReadAll(), document);
  // Taking item 0 each time keeps the order, and the items outlive the temporary document.
  std::vector<TKXItemPtr> items;
  while (document.GetItemCount() > 0) items.push_back(document.ExtractItem(0));
  return std::make_shared<const TKXSnapshot>(std::move(items), document.Style);
}

void TKXSnapshot::WriteTo(TStream& stream) const {
  TKanthexKXData document;
  document.Style = TKXStyle(styles_.Units());
  // The clones still carry the numbers of the original sheet, so each one is mapped to the new
  // sheet after it is inserted.
  const TKXStyleMapping mapping = styles_.MapTo(document.Style);
  for (const TKXItemPtr& item : items_) {
    mapping.Apply(document.InsertItem(document.GetItemCount(), item->Clone()));
  }
  WriteKXF(document, stream);
}

}  // namespace quillmark
