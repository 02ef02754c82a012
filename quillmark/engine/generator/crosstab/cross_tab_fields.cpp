/*
 * Sorts the fields of a rule's query into keys, which tell cross-tab rows apart, and numbers,
 * which aggregates read. GetKeyFields has to run first, as AddValueFields leaves out the keys that
 * it found. Both refuse the fields that name a level's values.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_fields.h"

#include <algorithm>

#include "quillmark/engine/generator/crosstab/value_index.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// The views point into `names`, which must outlive them. Empty text gives no names, but a closing
// semicolon gives an empty last one: for "a;" the second round starts at 2, still within the size
// of 2, and adds "".
std::vector<std::u16string_view> SplitNames(std::u16string_view names) {
  std::vector<std::u16string_view> result;
  for (std::size_t start = 0; !names.empty() && start <= names.size();) {
    const std::size_t end = std::min(names.find(u';', start), names.size());
    result.push_back(names.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

bool IsLevelField(const TKXRowGenerationRule& rule, std::u16string_view name) {
  for (const TKXCrossTabLevel& level : rule.GetTable()->CrossTabulation.Levels) {
    if (SameText(level.FieldName, name)) return true;
  }
  return false;
}

// Goes through the fields by index and passes over null handles; the first match wins, and null
// means that there is none.
TKXFieldHandle FindField(const TKXReportQueryProcessor& processor, std::u16string_view name) {
  for (int i = 0; i < processor.GetFieldCount(); ++i) {
    const TKXFieldHandle field = processor.GetField(i);
    if (field && SameText(processor.GetFieldName(field), name)) return field;
  }
  return nullptr;
}

}  // namespace

std::optional<std::vector<TKXFieldHandle>> GetKeyFields(TKXRunContext& run,
                                                        const TKXRowGenerationRule& rule,
                                                        const TKXReportQueryProcessor& processor) {
  std::vector<TKXFieldHandle> keys;
  for (const std::u16string_view name : SplitNames(rule.KeyFieldNames)) {
    const auto report = [&](auto code) { return run.ShowError(code, &rule, name); };
    const TKXFieldHandle field = FindField(processor, name);
    bool proceed = true;
    if (IsLevelField(rule, name)) {
      proceed = report(kxrgeCrossTabKeyFieldInCrossTabColumn);
    } else if (field && IsKeyType(processor.GetFieldType(field))) {
      keys.push_back(field);
    } else {
      proceed = (!field || report(kxrgeFieldUnsupportedType)) && report(kxrgeFieldUnknown);
    }
    // A refused name merely drops out of the key if the error lets the run go on; otherwise the
    // keys found so far are given up.
    if (!proceed) return std::nullopt;
  }
  return keys;
}

void AddValueFields(TKXCrossTabValues& matrix, const TKXRowGenerationRule& rule,
                    const TKXReportQueryProcessor& processor,
                    const std::vector<TKXFieldHandle>& key_fields) {
  // Without value fields FillRecord has nothing to store.
  if (!rule.AllowSummaryCols && !rule.AllowSummaryRows) return;
  for (int i = 0; i < processor.GetFieldCount(); ++i) {
    const TKXFieldHandle field = processor.GetField(i);
    if (field && IsNumberType(processor.GetFieldType(field)) &&
        std::ranges::find(key_fields, field) == key_fields.end() &&
        !IsLevelField(rule, processor.GetFieldName(field))) {
      matrix.AddValueField(processor, field);
    }
  }
}

}  // namespace quillmark
