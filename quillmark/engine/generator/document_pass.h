#pragma once

namespace quillmark {

class TCustomKXData;
class TKXRunContext;

/// The work of a run: fills the data between the document's OnStart and OnEnd scripts. A top-level
/// document with a root data query is repeated for each record, but for what stands before a
/// {$header} paragraph and behind a {$footer} paragraph.
bool ProcessDocument(TKXRunContext& run, TCustomKXData& data);

}  // namespace quillmark
