#pragma once

#include "quillmark/engine/model/report_script.h"
#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/collection.h"

namespace quillmark {

class TKXReportTableItemInfo;
class TKXRowGenerationCustomRule;
class TKXRowGenerationNestedRule;

/// The sub-rules of a rule.
class TKXRowGenerationNestedRules final : public TOwnedCollection<TKXRowGenerationNestedRule> {
 public:
  explicit TKXRowGenerationNestedRules(TKXRowGenerationCustomRule* parent = nullptr);

  /// Throws `EKanthexError` when rules would nest beyond `kMaxRuleDepth`.
  TKXRowGenerationNestedRule& Add();
  TKXReportTableItemInfo* GetTable() const;

 private:
  std::unique_ptr<TCollectionItem> CreateItem(std::string_view class_name) const override;
  bool IsAtMaxDepth() const;
};

/// Where a rule lies in its table, with all that the rules around it add.
struct TKXRulePosition {
  std::int64_t FirstRow = 0;
  std::int64_t SkipLeftColCount = 0;
  std::int64_t SkipRightColCount = 0;

  bool operator==(const TKXRulePosition&) const = default;
};

/// A band of template rows that a run repeats for each record of a data query.
class TKXRowGenerationCustomRule : public TCollectionItem {
 public:
  static constexpr TAlphaColor kDefaultHighlightColor = 0xFF1984B1;

  ~TKXRowGenerationCustomRule() override;

  TKXUnicodeString DataQuery;
  TKXUnicodeString Name;  ///< By which fields address the rule's query: `{Name:Field}`.
  int FirstRow = 0;       ///< Of a sub-rule, counted from its parent's first row.
  int RowCount = 1;
  TAlphaColor HighlightColor = kDefaultHighlightColor;  ///< Shows the band in a template.
  /// Bands within this one, repeated for their own queries in each of its records.
  TKXRowGenerationNestedRules SubRules{this};

  /// Null for a rule that belongs to no table.
  TKXReportTableItemInfo* GetTable() const;
  /// Null for a top-level rule.
  TKXRowGenerationCustomRule* GetParentRule() const;
  virtual TKXRulePosition GetPositionInTable() const = 0;

  /// Whether a run can apply the rule, its sub-rules and siblings apart.
  virtual bool IsValid() const;
  /// Whether the band lies within its table or parent, and cuts through no merged cell.
  virtual bool IsValidPosition() const = 0;
  /// Whether all rules below this one are valid, and none overlaps a sibling.
  bool AreSubRulesValid() const;

  /// The row after the last, counted as `FirstRow` is.
  std::int64_t EndRow() const { return std::int64_t{FirstRow} + RowCount; }
  /// Whether the band shares a row with that of a sibling.
  bool Overlaps(const TKXRowGenerationCustomRule& rule) const;
  bool OverlapSiblings() const;

  /// From a rule of the other class it takes what the two have in common.
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;
};

/// A rule within the band of another. It may leave out columns at the sides, whose cells are then
/// merged over all its rows and filled from the parent's record.
class TKXRowGenerationNestedRule final : public TKXRowGenerationCustomRule {
 public:
  int SkipLeftColCount = 0;
  int SkipRightColCount = 0;
  /// Joins the side cells to those of the sub-rule right above, if that skips as many columns.
  bool MergeWithPrevious = false;

  TKXRulePosition GetPositionInTable() const override;
  bool IsValidPosition() const override;
  void DefineProperties(TFiler& filer) override;
};

/// A top-level rule of a report table.
class TKXRowGenerationRule final : public TKXRowGenerationCustomRule, public TKXReportScripts {
 public:
  /// Without records the whole table is deleted, not only the rule's rows.
  bool Essential = false;

  // In a cross-tab

  TKXUnicodeString KeyFieldNames;  ///< Separated by ";". Records with equal keys share a row.
  bool CaseSensitive = false;      ///< Of the keys.
  bool AllowSummaryRows = true;
  bool AllowSummaryCols = true;

  // Column copies lay records out side by side.

  int CopyFirstCol = 0;
  int CopyColCount = 0;  ///< The columns of one record; 0 for no copies.
  int CopySpacingColCount = 0;
  int CopyMaxCount = 0;  ///< 0 for as many as fit.

  /// How many records stand side by side; 0 when fewer than two fit.
  int GetCopyCount() const;
  /// Whether there are no copies, or at least two whose cells are merged alike.
  bool IsValidColCopy() const;

  TKXRulePosition GetPositionInTable() const override { return {FirstRow, 0, 0}; }
  bool IsValid() const override;
  bool IsValidPosition() const override;
  void DefineProperties(TFiler& filer) override;
};

/// The rules of a table, in the order in which a run applies them.
class TKXRowGenerationRules final : public TOwnedCollection<TKXRowGenerationRule> {
 public:
  explicit TKXRowGenerationRules(TKXReportTableItemInfo* table = nullptr);

  TKXReportTableItemInfo* GetTable() const;
  /// The lowest `FirstRow`, but no more than the table's row count.
  int GetFirstRow() const;
};

}  // namespace quillmark
