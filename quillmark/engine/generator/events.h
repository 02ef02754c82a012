#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "quillmark/engine/core/error_codes.h"

namespace quillmark {

class TCustomKXReportGenerator;
class TKXReportGenerationSession;
class TKXReportQueryProcessor;
class TKXReportTableCellData;
class TKXRowGenerationCustomRule;
class TObject;

enum TKXReportProgressStep : std::uint8_t { kxrpsExecutingQuery, kxrpsApplying, kxrpsFinished };

/// The percentage that is reported for a query whose records have not been counted.
inline constexpr int kUnknownPercent = -1;

/// The events that a threaded run can hand over to the thread that started it.
enum TKXReportGeneratorEventId : std::uint8_t { kxrgeOnDataQueryProgress, kxrgeOnError };

/// A set of them: `ids[kxrgeOnError]`.
using TKXReportGeneratorEventIds = std::bitset<kxrgeOnError + 1>;

// In the events, `rule` and `cell` tell whose data query it is: both are null for the document's
// and for that of the `query` function. `proceed` starts true; clearing it stops the run.

/// Returns a processor that has not been executed, or null to leave the query to the generator.
using TKXCreateQueryProcessorEvent = std::function<std::unique_ptr<TKXReportQueryProcessor>(
    TCustomKXReportGenerator& sender, std::u16string_view data_query)>;

/// `rec_no` counts from 0.
using TKXProcessRecordEvent = std::function<void(
    TCustomKXReportGenerator& sender, std::u16string_view data_query,
    TKXRowGenerationCustomRule* rule, TKXReportTableCellData* cell,
    TKXReportGenerationSession& session, int rec_no, TKXReportQueryProcessor& processor)>;

using TKXRuleFinishedEvent =
    std::function<void(TCustomKXReportGenerator& sender, std::u16string_view data_query,
                       TKXRowGenerationCustomRule& rule, TKXReportGenerationSession& session,
                       int first_row, int row_count, TKXReportQueryProcessor& processor)>;

/// `level` is the depth of the query, from 1.
using TKXDataQueryProgressEvent =
    std::function<void(TCustomKXReportGenerator& sender, TKXRowGenerationCustomRule* rule,
                       TKXReportTableCellData* cell, TKXReportProgressStep step, int level,
                       int percent, bool& proceed)>;

/// `KXReportGetErrorString` makes a message of the code and the object, which may be null.
using TKXReportGeneratorErrorEvent = std::function<void(
    TCustomKXReportGenerator& sender, TKXReportGeneratorError error_code,
    std::u16string_view related_text, const TObject* related_object, bool& proceed)>;

using TKXReportGeneratorGetFieldEvent =
    std::function<void(TCustomKXReportGenerator& sender, std::u16string_view query_name,
                       std::u16string_view field_name, TKXReportGenerationSession& session)>;

using TKXReportGeneratedEvent = std::function<void(TCustomKXReportGenerator& sender, bool result)>;

}  // namespace quillmark
