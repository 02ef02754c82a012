#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "quillmark/engine/core/data_provider.h"
#include "quillmark/engine/expression/callbacks.h"
#include "quillmark/engine/generator/events.h"
#include "quillmark/engine/generator/session.h"
#include "quillmark/engine/language/generator_texts.h"
#include "quillmark/engine/language/languages.h"
#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/main_thread.h"

namespace quillmark {

class TCustomKanthex;
class TCustomKXData;

/// Rewrites a template, in place, into the finished report. Problems do not throw: they go to
/// `OnError`, and as a rule also into the report, where the field stood.
class TCustomKXReportGenerator : public TComponent, public IKXLocalizable, public IKXTruthValues {
 public:
  static constexpr TAlphaColor kDefaultErrorColor = 0xFFFF0000;

  TCustomKXReportGenerator() = default;
  /// Waits for a threaded run.
  ~TCustomKXReportGenerator() override;

  TKXReportGeneratorTexts Texts;
  /// Lines of the form name=value, for fields such as {%name}. A line's object may be a picture.
  TStringList Variables;
  /// The color of the messages that are written into the report.
  TAlphaColor ErrorColor = kDefaultErrorColor;
  /// The events that a threaded run fires in the thread that started it; at first both.
  TKXReportGeneratorEventIds SynchronizedEvents = TKXReportGeneratorEventIds().set();

  /// Before a record's copy of the template is filled; for the `query` function, after.
  TKXProcessRecordEvent OnProcessRecord;
  TKXRuleFinishedEvent OnRuleFinished;
  TKXDataQueryProgressEvent OnDataQueryProgress;
  TKXReportGeneratorErrorEvent OnError;
  /// Before a data field is read.
  TKXReportGeneratorGetFieldEvent OnGetField;
  /// At the end of every run, in the thread that started it, while `Generating` is still true.
  TKXReportGeneratedEvent OnGenerated;

  /// False when the run was stopped or failed, or when another one is going on.
  ///
  /// With `use_thread` it starts a worker and returns true; `OnGenerated` gets the result. Until
  /// then leave the document, the data and this generator's settings alone, and let the calling
  /// thread run its Qt event loop or `Wait`.
  bool Execute(TCustomKanthex& document, bool use_thread = false);
  /// The same for any part of a document, such as a cell.
  bool Execute(TCustomKXData& data, bool use_thread = false);

  bool Generating() const { return *generating_; }
  /// Fires the events of a threaded run until it has ended. For the thread that started it.
  void Wait();

  TKXALanguageName Language() const;
  /// Throws `Exception` for a name that is not registered. `Texts` follow only on a call of
  /// `QMA_LocalizeReportGenerator`.
  void SetLanguage(std::u16string_view name);
  int LanguageIndex() const final { return language_index_; }
  void SetLanguageIndex(int index) final { language_index_ = index; }
  TKXReportGeneratorTexts& GeneratorTexts() final { return Texts; }

  void ClearVariables() { Variables.Clear(); }

  /// No value and 0 are false, other numbers true; nothing for a date.
  std::optional<bool> EvaluateVariant(const Variant& value) const final;
  /// Reads "yes", "off", "1" and the like, `TrueText` and `FalseText`, in any case.
  std::optional<bool> EvaluateString(std::u16string_view text) const;

  /// Makes a text pass through a data query without being taken for fields.
  static TKXUnicodeString EscapeDataQuery(std::u16string_view text);
  /// Makes a data query fit between the quotes of {'=query("...", ...)'}.
  static TKXUnicodeString EscapeDataQueryForQueryFunction(std::u16string_view text);

  void DefineProperties(TFiler& filer) override;

 protected:
  /// Asked first for every data query.
  TKXCreateQueryProcessorEvent OnCreateQueryProcessor;
  /// Serves the data queries that have no prefix. Not owned.
  TComponentRef<TKXReportDataProvider> DataProvider;

 private:
  friend class TKXRunContext;

  bool DoExecute(TCustomKXData& data);
  bool ExecuteInWorker(TCustomKXData& data) noexcept;
  void StartWorker(TCustomKXData& data);
  void DoOnGenerated(bool result);

  bool ShowError(TKXReportGeneratorError code, const TObject* related_object,
                 std::u16string_view related_text);
  bool ShowDataQueryProgress(TKXRowGenerationCustomRule* rule, TKXReportTableCellData* cell,
                             TKXReportProgressStep step, int level, int percent);
  void CallEvent(TKXReportGeneratorEventId id, const std::function<void()>& call);

  int language_index_ = KXADefaultLanguageIndex;
  // Shared, so that it can still be cleared when `OnGenerated` has destroyed the generator.
  std::shared_ptr<std::atomic<bool>> generating_ = std::make_shared<std::atomic<bool>>(false);
  std::unique_ptr<TMainThreadQueue> main_thread_;  // Only during a threaded run.
  std::thread worker_;
};

/// The generator that applications use.
class TKXReportGenerator : public TCustomKXReportGenerator {
 public:
  using TCustomKXReportGenerator::DataProvider;
  using TCustomKXReportGenerator::OnCreateQueryProcessor;
};

}  // namespace quillmark
