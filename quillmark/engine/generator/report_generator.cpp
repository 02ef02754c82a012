/*
 * Runs one generation at a time, in the calling thread or in a worker, and passes its events to
 * the application. Execute claims the shared generating flag, DoExecute sets up the run and
 * processes the document, and DoOnGenerated fires the closing event and clears the flag. In a
 * threaded run, main_thread_ carries the synchronized events and the closing step back to the
 * starting thread, which has to keep pumping for the run to end. The remaining methods evaluate
 * truth values, escape data queries and declare the stored properties.
 */
#include "quillmark/engine/generator/report_generator.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/generator/document_pass.h"
#include "quillmark/engine/generator/run_context.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/undo.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::chrono::milliseconds kLongestSleep(300);

constexpr std::u16string_view kTrueWords[] = {u"t", u"y", u"true", u"yes", u"on", u"1"};
constexpr std::u16string_view kFalseWords[] = {u"f", u"n", u"false", u"no", u"off", u"0"};

/// For the length of a run in an editor: drops the steps to undo, which fit only the template, and
/// lifts their limit.
class TUndoReset {
 public:
  // Without a document or an undo list the guard does nothing, here and in its destructor.
  explicit TUndoReset(TKanthexKXData* document)
      : list_(document ? document->GetUndoList() : nullptr) {
    if (!list_) return;
    limit_ = list_->Limit();
    list_->SetLimit(TKXUndoList::kUnlimited);
    list_->Clear();
  }
  TUndoReset(const TUndoReset&) = delete;
  TUndoReset& operator=(const TUndoReset&) = delete;
  ~TUndoReset() {
    if (list_) list_->SetLimit(limit_);
  }

 private:
  TKXUndoList* list_;
  int limit_ = TKXUndoList::kUnlimited;
};

}  // namespace

TCustomKXReportGenerator::~TCustomKXReportGenerator() {
  // The worker is joined only by the closing call that StartWorker queues, so this pumps until
  // that call has run. Destroying a thread that is still joinable would terminate the program.
  while (worker_.joinable()) {
    try {
      Wait();
    } catch (...) {
      // A handler threw, and a destructor has nobody to tell. The worker must still be waited for.
    }
  }
}

bool TCustomKXReportGenerator::Execute(TCustomKanthex& document, bool use_thread) {
  return Execute(document.KXData(), use_thread);
}

bool TCustomKXReportGenerator::Execute(TCustomKXData& data, bool use_thread) {
  // The exchange tests and claims the flag in one step, so of two calls at the same time only one
  // can start a run.
  if (generating_->exchange(true)) return false;
  bool result = false;
  try {
    if (use_thread) {
      StartWorker(data);
      return true;
    }
    result = DoExecute(data);
  } catch (...) {
    // DoOnGenerated is not reached on this way out, so the flag must be cleared here, or every
    // later Execute would return false.
    main_thread_.reset();
    *generating_ = false;
    throw;
  }
  // This stands outside the try block: the handler may destroy the generator, and the catch block
  // uses its members.
  DoOnGenerated(result);
  return result;
}

void TCustomKXReportGenerator::Wait() {
  // The copy keeps the flag alive if a handler destroys the generator during Pump. The flag is
  // false by then, so the loop ends before it reads worker_.
  const auto generating = generating_;
  while (*generating && worker_.joinable()) TMainThreadQueue::Pump(kLongestSleep);
}

bool TCustomKXReportGenerator::DoExecute(TCustomKXData& data) {
  try {
    // Declared before the run context, so the undo limit comes back only after that context is
    // gone, also when an exception is thrown.
    const TUndoReset undo(data.GetAbsoluteRootData());
    TKXRunContext run(*this);
    return ProcessDocument(run, data);
  } catch (const std::exception& error) {
    // The run has failed whatever the handler answers, so the answer is dropped. The related
    // object is null for an exception that is not a TObject.
    ShowError(kxrgeInternalError, dynamic_cast<const TObject*>(&error), FromUtf8(error.what()));
    return false;
  }
}

bool TCustomKXReportGenerator::ExecuteInWorker(TCustomKXData& data) noexcept {
  try {
    // Two levels are needed because ShowError in the inner handler can itself throw, and an
    // exception that leaves a noexcept function terminates the program.
    try {
      return DoExecute(data);
    } catch (const std::exception&) {
      throw;  // From OnError, which has been told already.
    } catch (...) {
      ShowError(kxrgeInternalError, nullptr, u"Unknown exception");
    }
  } catch (...) {
    // Nobody is left to tell but OnGenerated.
  }
  return false;
}

void TCustomKXReportGenerator::StartWorker(TCustomKXData& data) {
  main_thread_ = std::make_unique<TMainThreadQueue>();
  worker_ = std::thread([this, &data] {
    // The report is generated while the lambda's capture is being initialized, thus in the worker;
    // only the body of the lambda runs in the thread that pumps the queue.
    main_thread_->Queue([this, result = ExecuteInWorker(data)] {
      // The join has to come before DoOnGenerated: if the handler destroys the generator, the
      // destructor would otherwise wait for the very call it is running in.
      worker_.join();
      main_thread_.reset();
      DoOnGenerated(result);
    });
  });
}

// The flag is cleared on leaving, also when the handler throws, so an Execute on this generator
// from inside the handler still returns false.
void TCustomKXReportGenerator::DoOnGenerated(bool result) {
  // Both are copied because the handler may destroy the generator.
  const TScopeExit idle([generating = generating_] { *generating = false; });
  if (const TKXReportGeneratedEvent handler = OnGenerated) handler(*this, result);
}

bool TCustomKXReportGenerator::ShowError(TKXReportGeneratorError code,
                                         const TObject* related_object,
                                         std::u16string_view related_text) {
  // Without a handler the answer stays true, so a reported problem does not stop the run by
  // itself.
  bool proceed = true;
  if (OnError) {
    CallEvent(kxrgeOnError, [&] { OnError(*this, code, related_text, related_object, proceed); });
  }
  return proceed;
}

bool TCustomKXReportGenerator::ShowDataQueryProgress(TKXRowGenerationCustomRule* rule,
                                                     TKXReportTableCellData* cell,
                                                     TKXReportProgressStep step, int level,
                                                     int percent) {
  bool proceed = true;
  if (OnDataQueryProgress) {
    CallEvent(kxrgeOnDataQueryProgress,
              [&] { OnDataQueryProgress(*this, rule, cell, step, level, percent, proceed); });
  }
  return proceed;
}

void TCustomKXReportGenerator::CallEvent(TKXReportGeneratorEventId id,
                                         const std::function<void()>& call) {
  // The callers' lambdas refer to local variables, and proceed is read right after this returns,
  // so the call must be finished by then in either branch.
  if (main_thread_ && SynchronizedEvents[id]) {
    main_thread_->Synchronize(call);
  } else {
    call();
  }
}

TKXALanguageName TCustomKXReportGenerator::Language() const { return KXA_GetLanguageName(this); }

void TCustomKXReportGenerator::SetLanguage(std::u16string_view name) {
  KXA_SwitchLanguage(name, this);
}

std::optional<bool> TCustomKXReportGenerator::EvaluateVariant(const Variant& value) const {
  if (VarIsClearOrNull(value)) return false;
  if (value.IsString()) return EvaluateString(value.Text());
  if (value.IsDateTime()) return std::nullopt;
  // Numbers closer to 0 than the tolerance count as 0, while negative ones such as -3 are true.
  return std::abs(value.ToDouble()) >= kFloatTolerance;
}

std::optional<bool> TCustomKXReportGenerator::EvaluateString(std::u16string_view text) const {
  const auto is_text = [text](std::u16string_view word) { return SameText(text, word); };
  // The fixed words win over the configured ones: with TrueText set to "no", the text "no" is
  // still false.
  if (std::ranges::any_of(kTrueWords, is_text)) return true;
  if (std::ranges::any_of(kFalseWords, is_text)) return false;
  if (is_text(Texts.TrueText)) return true;
  if (is_text(Texts.FalseText)) return false;
  return std::nullopt;
}

TKXUnicodeString TCustomKXReportGenerator::EscapeDataQuery(std::u16string_view text) {
  // Only the opening brace is doubled: a{b} becomes a{{b}.
  return ReplaceAll(text, u"{", u"{{");
}

TKXUnicodeString TCustomKXReportGenerator::EscapeDataQueryForQueryFunction(
    std::u16string_view text) {
  // Closing braces and quotes are doubled and opening braces stay: "a}" becomes ""a}}"".
  return ReplaceAll(ReplaceAll(text, u"}", u"}}"), u"\"", u"\"\"");
}

void TCustomKXReportGenerator::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  filer.Object("Texts", Texts);
  filer.Property("Variables", Variables);
  filer.Color("ErrorColor", ErrorColor, kDefaultErrorColor);
  // The set is stored as an integer with one bit for each event, and the full set is the default.
  filer.Accessor("SynchronizedEvents", static_cast<int>(SynchronizedEvents.to_ulong()),
                 static_cast<int>(TKXReportGeneratorEventIds().set().to_ulong()),
                 [this](int bits) { SynchronizedEvents = bits; });
  filer.Accessor("Language", Language(), {}, [this](const TKXALanguageName& name) {
    // An empty name leaves the language as it is instead of being looked up, since SetLanguage
    // throws for a name that is not registered.
    if (!name.empty()) SetLanguage(name);
  });
}

}  // namespace quillmark
