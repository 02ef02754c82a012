#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/expression/value_matrix.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

class TKXReportTableCellData;
class TKXReportTableItemInfo;

/// One open data query, and the record that it stands on.
struct TKXReportGenerationSessionItem {
  std::unique_ptr<TKXReportQueryProcessor> QueryProcessor;
  TKXReportTableItemInfo* Table = nullptr;  ///< For the query of a rule or a cell.
  TKXReportTableCellData* Cell = nullptr;   ///< For the query of a cell.
  TKXUnicodeString Name;                    ///< By which fields address it, as in {Orders:Total}.
  bool IsFinished = false;                  ///< Kept only for its value matrix.
  int RecNo = -1;                           ///< From 0.
  std::shared_ptr<IKXReportValueMatrix> CrossTabValuesIfc;  ///< For a cross-tab rule.
  /// No other query of the run has it, so it tells for how long a field handle is good.
  std::int64_t Id = 0;
};

/// The cross-tab column that is being filled, as fields such as {#Year} see it.
class IKXCrossTabPosition {
 public:
  /// The field of the column's own level, which {#} stands for.
  virtual std::u16string_view LevelFieldName() const = 0;
  /// The value or caption that this level, or one above it, has under that name in any case.
  virtual std::optional<Variant> GetField(std::u16string_view field_name) const = 0;

  /// The field that is meant by what follows a "#".
  std::u16string_view FieldNameFor(std::u16string_view name) const {
    return IsBlank(name) ? LevelFieldName() : name;
  }

 protected:
  ~IKXCrossTabPosition() = default;
};

/// A line of a list of variables.
struct TKXVariableRef {
  TStringList* List = nullptr;
  int Index = 0;

  std::u16string_view Value() const { return List->ValueFromIndex(Index); }
  TObject* Object() const { return List->Object(Index); }
};

/// A value field of a cross-tab, for an aggregate function to run over.
struct TKXCrossTabValuesRef {
  const IKXReportValueMatrix* Matrix = nullptr;
  int ValueID = 0;
};

/// The data queries that are open at this point of a run, the innermost last. Names are found
/// without regard to case, and only `GetCrossTabValues` looks at finished queries.
class TKXReportGenerationSession final : public TObject {
 public:
  using Item = TKXReportGenerationSessionItem;

  /// `variables` are the generator's.
  explicit TKXReportGenerationSession(TStringList& variables) : variables_(variables) {}
  TKXReportGenerationSession(const TKXReportGenerationSession&) = delete;
  TKXReportGenerationSession& operator=(const TKXReportGenerationSession&) = delete;
  ~TKXReportGenerationSession() override;

  /// Null unless a cross-tab column is being filled.
  const IKXCrossTabPosition* CrossTab = nullptr;

  int Count() const { return static_cast<int>(items_.size()); }
  int UnfinishedCount() const;
  /// 0 is the outermost. An item stays at its address until it is popped.
  Item& Items(int index) const;
  Item& Top() const { return Items(Count() - 1); }

  /// Takes a processor that has been executed.
  Item& Push(std::unique_ptr<TKXReportQueryProcessor> processor,
             TKXReportTableItemInfo* table = nullptr, TKXReportTableCellData* cell = nullptr,
             std::u16string_view name = {});
  /// With `mark_as_finished` the query stays, for the sake of its value matrix.
  void Pop(bool mark_as_finished = false);

  /// An empty name is the innermost query, "^" the one around it, "^^" the next. Null for none.
  Item* FindQuery(std::u16string_view name) const;
  TKXReportQueryProcessor* GetQueryProcessor(std::u16string_view name) const;
  /// The outermost query, unless it belongs to a table.
  Item* FindRootQuery() const;

  /// The variables of an inner table hide an outer one's, and those the generator's.
  std::optional<TKXVariableRef> FindVariable(std::u16string_view name) const;
  std::optional<TKXUnicodeString> GetVariableValue(std::u16string_view name) const;

  std::optional<Variant> GetCrossTabField(std::u16string_view field_name) const;
  /// From the innermost value matrix, if that is ready.
  std::optional<TKXCrossTabValuesRef> GetCrossTabValues(std::u16string_view field_name) const;

  /// Of the query `depth` levels out; 0 is the innermost.
  std::optional<int> GetRecNo(int depth) const;
  std::optional<bool> IsFirstRecord(int depth) const;

  /// Whether a query of a table is open around the innermost one.
  bool IsNestedInTable() const;

 private:
  Item* AtDepth(std::int64_t depth) const;

  TStringList& variables_;
  std::vector<std::unique_ptr<Item>> items_;
  std::int64_t last_id_ = 0;
};

}  // namespace quillmark
