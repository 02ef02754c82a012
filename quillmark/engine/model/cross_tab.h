#pragma once

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/collection.h"

namespace quillmark {

class TKXReportTableItemInfo;

/// Where the columns of a cross-tab come from.
enum TKXColGenerationType : std::uint8_t {
  kxcgtAutoSeparate,       ///< The first rule's records; every group gets all lower values.
  kxcgtAutoGroup,          ///< The same, but a group gets only the values that occur in it.
  kxcgtDataQuerySeparate,  ///< Each level's query, run once.
  kxcgtDataQueryCascade,   ///< Each level's query, run for every value of the level above.
  kxcgtRange,              ///< Each level's `MinValue`, `MaxValue` and `Step`.
};

enum TKXReportSortType : std::uint8_t {
  kxrstNoSort,
  kxrstAscending,
  kxrstDescending,
  kxrstCaptionsAscending,
  kxrstCaptionsDescending,
};

/// One row of a cross-tab's header.
class TKXCrossTabLevel final : public TCollectionItem {
 public:
  static constexpr int kDefaultMaxColCount = 100;

  TKXUnicodeString FieldName;  ///< The field of the rules' records that decides their column.
  TKXUnicodeString CaptionFieldName;
  TKXUnicodeString DataQuery;
  TKXUnicodeString DataQueryFieldName;  ///< The field of `DataQuery`, unless it is `FieldName`.
  Variant MinValue;
  Variant MaxValue;
  Variant Step;  ///< Of the type of the two above; for dates a float, in days.
  bool CaseSensitive = false;
  TKXReportSortType SortType = kxrstAscending;  ///< Of the automatic types.
  /// A summary cell after this level's columns counts as empty when all of them are.
  bool ClearEmptySummaryCols = false;
  int MaxColCount = kDefaultMaxColCount;

  /// The field of `DataQuery` that holds the values.
  const TKXUnicodeString& ValueFieldName() const {
    return DataQueryFieldName.empty() ? FieldName : DataQueryFieldName;
  }
  /// Whether `Step` leads from `MinValue` to `MaxValue`.
  bool IsValidRange() const;

  void DefineProperties(TFiler& filer) override;
};

class TKXCrossTabLevels final : public TOwnedCollection<TKXCrossTabLevel> {
 public:
  using TOwnedCollection::TOwnedCollection;
};

/// A header above a table's rules, whose columns a run repeats for each value of its levels. The
/// header cell of a level spans the columns of one value; those by which it is wider than the cell
/// below are summary columns. Without levels there is no cross-tab.
class TKXCrossTab final : public TPersistent {
 public:
  static constexpr TAlphaColor kDefaultHighlightColor = 0xFF9900FF;
  static constexpr int kDefaultMaxColCount = 1000;

  explicit TKXCrossTab(const TKXReportTableItemInfo* table = nullptr) : table_(table) {}

  TKXColGenerationType ColumnGenerationType = kxcgtAutoSeparate;
  int FirstRow = 0;  ///< With `Column`, the header cell of the first level.
  int Column = 0;
  TKXUnicodeString TextForEmptyCells;
  TAlphaColor HighlightColor = kDefaultHighlightColor;  ///< Shows the header in a template.
  /// The most groups of last-level columns that queries and ranges may give.
  int MaxColCount = kDefaultMaxColCount;
  TKXCrossTabLevels Levels{this};  ///< From the top.

  bool HasLevels() const { return !Levels.IsEmpty(); }
  /// Whether the columns come from the records of the first rule.
  bool IsAutomatic() const;
  bool UsesDataQueries() const;

  bool AreAllFieldsDefined() const;
  bool AreAllDataQueriesDefined() const;
  bool AreAllRangesValid() const;
  /// All three of the above, for no more than `kMaxCrossTabLevels` levels.
  bool IsValid() const;
  /// Whether the header lies above the table's rules, on columns that can be repeated.
  bool IsValidPosition() const;

  void DefineProperties(TFiler& filer) override;

 private:
  const TKXReportTableItemInfo* table_;
};

}  // namespace quillmark
