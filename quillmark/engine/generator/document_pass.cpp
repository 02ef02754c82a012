/*
 * Fills a document with the results of a run. ProcessDocument sends a top-level document with a
 * root data query to TRootQueryPass and fills other data once, between the start and end scripts.
 * The pass executes the query, puts it on the session, cuts off what surrounds the repeated part,
 * fills one copy for each record, and then adds the footer and the header. It keeps two failures
 * apart: returning false abandons the document as it stands, while stopped_ lets it be completed
 * before the run fails.
 */
#include "quillmark/engine/generator/document_pass.h"

#include "quillmark/engine/generator/record_loop.h"
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr int kRootLevel = 1;

// A marker counts only at the start of a text item that is a whole paragraph by itself. Case is
// ignored, and so is text behind the marker in that item: "{$HEADER} top" is one too.
bool IsMarkerParagraph(const TCustomKXData& data, int item_no, std::u16string_view marker) {
  const auto* item = data.GetItem(item_no).As<TKXTextItemInfo>();
  return item && SameText(std::u16string_view(item->Text).substr(0, marker.size()), marker) &&
         data.IsParaStart(item_no) && data.ParagraphEnd(item_no) == item_no + 1;
}

/// The items from `first` up to `end`.
struct TItemRange {
  int first = 0;
  int end = 0;
};

/// Finds and removes the two markers.
TItemRange GetRepeatedPart(TCustomKXData& data) {
  int first = 0;
  for (int i = 0; i < data.GetItemCount(); ++i) {
    if (!IsMarkerParagraph(data, i, u"{$header}")) continue;
    data.DeleteItems(i, 1);
    first = i;
    break;
  }
  // The search runs backwards and ends at the header's place, so the last footer marker counts,
  // and one above the header does not. The items A, {$header}, B, {$footer}, C become A, B, C with
  // the range from 1 to 2.
  for (int i = data.GetItemCount() - 1; i >= first; --i) {
    if (!IsMarkerParagraph(data, i, u"{$footer}")) continue;
    data.DeleteItems(i, 1);
    return {first, i};
  }
  return {first, data.GetItemCount()};
}

/// Saves whole paragraphs, so that they stay such wherever they are inserted.
TKXMemoryStream Copy(TCustomKXData& data, TItemRange range) {
  if (range.first < range.end) data.GetItem(range.first).Start = kxisParagraph;
  TKXMemoryStream stream;
  data.SaveKXFItemRangeToStream(stream, range.first, range.end - range.first);
  return stream;
}

TKXMemoryStream Cut(TCustomKXData& data, TItemRange range) {
  TKXMemoryStream stream = Copy(data, range);
  data.DeleteItems(range.first, range.end - range.first);
  return stream;
}

class TRootQueryPass {
 public:
  TRootQueryPass(TKXRunContext& run, TCustomKXData& data, const TKXReportDocObject& settings)
      : run_(run), data_(data), settings_(settings) {}

  bool Execute() {
    query_ = run_.CreateQuery(settings_.DataQuery, data_.GetParentControl());
    // Without a processor, or when execution fails below, the document stays unfilled and no
    // script is run. Proceed then decides whether the run fails.
    if (!query_.Processor) return query_.Proceed;
    if (!run_.ShowExecutingQuery(nullptr, nullptr)) return false;
    if (!run_.ExecuteQuery(query_)) return query_.Proceed;
    // An unfinished copy skips the end script, but a stop noted in stopped_ does not: it is tested
    // last, once the document is complete.
    return run_.ExecuteScript(&settings_.Script_OnStart) && ApplyQuery() &&
           run_.ExecuteScript(&settings_.Script_OnEnd) && !stopped_;
  }

 private:
  /// A stop between two copies or after the last fails the run, but the document is completed.
  void GoOnDespite(bool proceed) { stopped_ = stopped_ || !proceed; }

  bool ApplyQuery() {
    // The session takes over the processor here, while query_ keeps the text that FillCopy needs
    // for its event. The header and footer are also filled before the pop, with the query still on
    // the session.
    run_.Session.Push(std::move(query_.Processor));
    const TScopeExit pop([this] { run_.Session.Pop(); });
    const TItemRange repeated = GetRepeatedPart(data_);
    TKXRecordLoop loop(run_, query_);
    // Without records the repeated part is dropped, and what stood around it is filled once where
    // it is.
    if (loop.RecordCount() <= 0) {
      data_.DeleteItems(repeated.first, repeated.end - repeated.first);
      GoOnDespite(run_.FillItems(data_));
      return true;
    }

    // The footer is cut first, because cutting the header would shift the index at which the
    // footer starts.
    TKXMemoryStream footer = Cut(data_, {repeated.end, data_.GetItemCount()});
    TKXMemoryStream header = Cut(data_, {0, repeated.first});
    if (!FillCopies(loop)) return false;
    GoOnDespite(run_.FillItems(data_, Append(footer)));
    GoOnDespite(FillHeader(header));
    return true;
  }

  /// Repeats all that is in the document. False when a copy was left unfinished.
  bool FillCopies(TKXRecordLoop& loop) {
    if (loop.CountIsKnown() && !ShowProgress(kxrpsApplying, 0)) return false;
    // The part is saved before any filling, since the first record is filled into the original
    // items and later records need them unfilled.
    TKXMemoryStream part = Copy(data_, {0, data_.GetItemCount()});
    TKXProgressMeter progress(run_, kRootLevel);
    // Run can also return false for a stop between records. Only this flag tells that a copy was
    // left half filled, in which case the document is given up.
    bool filled = true;
    GoOnDespite(loop.Run(progress, [&](int rec_no) {
      filled = FillCopy(part, rec_no);
      return filled;
    }));
    if (filled) GoOnDespite(ShowProgress(kxrpsFinished, progress.Percent()));
    return filled;
  }

  bool FillCopy(TKXMemoryStream& part, int rec_no) {
    if (!run_.ExecuteScript(&settings_.Script_BeforeRecord)) return false;
    const int first = rec_no == 0 ? 0 : Append(part);
    // The last test guards against an empty part, which adds no item that could take the page
    // break.
    if (rec_no > 0 && settings_.PageBreaksBetweenCopies && first < data_.GetItemCount()) {
      data_.SetPageBreakBefore(first);
    }
    run_.FireProcessRecord(query_.Text, nullptr, nullptr);
    return run_.FillItems(data_, first) && run_.ExecuteScript(&settings_.Script_AfterRecord);
  }

  /// The header is filled at the end, where its conditions cannot reach into the finished copies.
  bool FillHeader(TKXMemoryStream& header) {
    const int first = Append(header);
    const bool proceed = run_.FillItems(data_, first);
    // Filling may remove all of the header's items, and then there is nothing to move to the
    // front.
    if (first < data_.GetItemCount()) {
      TKXMemoryStream filled = Cut(data_, {first, data_.GetItemCount()});
      data_.InsertKXFFromStream(filled, 0);
    }
    return proceed;
  }

  /// Returns the index of the part's first item.
  int Append(TKXMemoryStream& part) {
    const int first = data_.GetItemCount();
    data_.InsertKXFFromStream(part, first);
    return first;
  }

  bool ShowProgress(TKXReportProgressStep step, int percent) {
    return run_.ShowDataQueryProgress(nullptr, nullptr, step, kRootLevel, percent);
  }

  TKXRunContext& run_;
  TCustomKXData& data_;
  const TKXReportDocObject& settings_;
  TKXDataQuery query_;
  bool stopped_ = false;
};

/// What the template's file had and the report lacks, one report for each kind, before anything
/// else: a handler may stop the run at once.
bool ReportOmissions(TKXRunContext& run, const TKanthexKXData& document) {
  for (const TKXOmission& omission : document.Omissions().Entries()) {
    if (!run.ShowError(kxrgeFieldUnsupportedType, &omission, omission.Message())) return false;
  }
  return true;
}

}  // namespace

bool ProcessDocument(TKXRunContext& run, TCustomKXData& data) {
  const TKanthexKXData* root = data.GetAbsoluteRootData();
  // Omissions are reported for the root data alone, so nested data with the same root does not
  // repeat them.
  if (root == &data && !ReportOmissions(run, *root)) return false;
  const auto* settings = root ? root->DocObjects.Find<TKXReportDocObject>() : nullptr;
  if (settings && data.IsTopLevel() && !settings->DataQuery.empty()) {
    return TRootQueryPass(run, data, *settings).Execute();
  }
  auto* cell = dynamic_cast<TKXTableCellData*>(&data);
  // The chain ends at the first false, so the end script runs only after a fill that was
  // completed.
  return run.ExecuteScript(settings ? &settings->Script_OnStart : nullptr) &&
         (cell ? run.FillCell(*cell) : run.FillItems(data)) &&
         run.ExecuteScript(settings ? &settings->Script_OnEnd : nullptr);
}

}  // namespace quillmark
