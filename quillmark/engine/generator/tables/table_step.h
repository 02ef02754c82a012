#pragma once

namespace quillmark {

class TKXReportTableItemInfo;
class TKXRunContext;
struct TKXEnumStep;

/// Fills the report table that the walk stands on, cells and all. A table that must not stay
/// without records is deleted from its document, and `step.StopItem` set. False stops the run.
bool ProcessReportTable(TKXRunContext& run, TKXReportTableItemInfo& table, TKXEnumStep& step);

}  // namespace quillmark
