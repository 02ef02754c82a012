#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace quillmark {

class TCustomKXData;
class TKanthexKXData;

/// What it takes to reverse one change.
class TKXUndoInfo {
 public:
  virtual ~TKXUndoInfo() = default;

  /// Reverses the change in the document or cell that it was recorded for. Like any other change it
  /// records its own reverse, and that record is what a redo replays.
  virtual void Undo(TCustomKXData& data) = 0;
  virtual bool RequiresFormat() const { return true; }
};

/// A change to the item at an index.
class TKXUndoModifyItemProps : public TKXUndoInfo {
 public:
  int ItemNo = 0;
};

/// An editor's steps to undo and to redo. A step is all that was recorded in one sequence.
class TKXUndoList {
 public:
  static constexpr int kUnlimited = -1;

  explicit TKXUndoList(TKanthexKXData& document) : document_(document) {}

  /// How many steps are kept; with 0 nothing is recorded.
  int Limit() const { return limit_; }
  void SetLimit(int limit);

  int UndoCount() const { return static_cast<int>(undo_steps_.size()); }
  int RedoCount() const { return static_cast<int>(redo_steps_.size()); }

  /// Records a change to `data`, the document or one of its cells. Outside a sequence it is a step
  /// of its own. A new change drops the steps to redo.
  void AddInfo(const TCustomKXData& data, std::unique_ptr<TKXUndoInfo> info);

  /// False when there is no such step. A step that fails part of the way, because the document has
  /// changed without a record, is taken back, stays in its list, and its exception is thrown.
  bool Undo();
  bool Redo();
  void Clear();

 private:
  friend class TKXUndoSequence;

  /// A cell is found by position, because the object may not outlive the record.
  struct CellAddress {
    int item_no;
    int row;
    int col;
  };
  struct Record {
    std::vector<CellAddress> path;
    std::unique_ptr<TKXUndoInfo> info;
  };
  using Steps = std::deque<std::vector<Record>>;

  static std::vector<CellAddress> PathTo(const TCustomKXData& data);
  TCustomKXData& Resolve(const std::vector<CellAddress>& path) const;
  bool Replay(Steps& from, Steps& to);
  /// Undoes the records of a step, last first; their own records go to `reverse`.
  void ReplayRecords(const std::vector<Record>& step, Steps& reverse);
  void DropOldSteps();

  TKanthexKXData& document_;
  Steps undo_steps_;
  Steps redo_steps_;
  Steps* replay_target_ = nullptr;  // Where records go during an undo or a redo.
  int limit_ = kUnlimited;
  int open_sequences_ = 0;
  bool step_is_open_ = false;
};

/// Makes one step of all that is recorded while it lives. An inner sequence joins the outer one,
/// and without a list it does nothing.
class [[nodiscard]] TKXUndoSequence {
 public:
  explicit TKXUndoSequence(TKXUndoList* list);
  TKXUndoSequence(const TKXUndoSequence&) = delete;
  TKXUndoSequence& operator=(const TKXUndoSequence&) = delete;
  ~TKXUndoSequence();

 private:
  TKXUndoList* list_;
};

}  // namespace quillmark
