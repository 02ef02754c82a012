#pragma once

#include "quillmark/platform/data/bind_source.h"

class QAbstractItemModel;

namespace quillmark {

/// An adapter over the top-level rows of a Qt item model; the column headers name the members. A
/// value is the cell's edit data, or its display data where it has none. Once the model has been
/// destroyed there are no items and no members. Few models may be read from a worker thread.
class TItemModelBindSourceAdapter : public TBindSourceAdapter {
 public:
  explicit TItemModelBindSourceAdapter(QAbstractItemModel& model);
  ~TItemModelBindSourceAdapter() override;

  int ItemCount() const override;
  int MemberCount() const override;
  /// Also makes a model that loads its rows on demand fetch them all.
  void First() override;

 protected:
  TKXUnicodeString MemberName(int member) const override;
  TValue ReadMember(int item, int member) const override;

 private:
  TValue::Kind ColumnKind(int column) const;

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillmark
