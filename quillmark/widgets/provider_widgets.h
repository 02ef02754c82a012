/*
 * Puts the data providers on forms, each as a widget that holds its provider as a member and so
 * destroys it along with itself. A common abstract base lets other widgets find any of them by
 * object name and reach the provider through Component, without knowing its kind.
 */
#pragma once

#include "quillmark/engine/providers/bind_source_provider.h"
#include "quillmark/engine/providers/db_provider.h"
#include "quillmark/widgets/component_widget.h"

namespace quillmark {

/// A data provider on a form. The data are the application's, which adds them after `setupUi`:
///
///     ui.provider->Component().DataSets.Add(u"Orders", orders);
class TKXReportDataProviderWidget : public TKXComponentWidget {
  Q_OBJECT

 public:
  // Narrows the return type, so callers get a data provider without a cast. It stays pure because
  // the base holds no provider.
  TKXReportDataProvider& Component() override = 0;

 protected:
  explicit TKXReportDataProviderWidget(QWidget* parent) : TKXComponentWidget(parent) {}
};

class TKXReportBindSourceDataProviderWidget : public TKXReportDataProviderWidget {
  Q_OBJECT

 public:
  explicit TKXReportBindSourceDataProviderWidget(QWidget* parent = nullptr)
      : TKXReportDataProviderWidget(parent) {}

  TKXReportBindSourceDataProvider& Component() override { return provider_; }

 private:
  TKXReportBindSourceDataProvider provider_;
};

class TKXReportDBDataProviderWidget : public TKXReportDataProviderWidget {
  Q_OBJECT
  Q_PROPERTY(RecordCountMode UseRecordCount READ UseRecordCount WRITE SetUseRecordCount)

 public:
  // Repeated here because Qt's meta-object system sees only enumerations declared in the class.
  // Each value is taken from the engine's enumerator, which is what lets the accessors below
  // convert by a plain cast.
  enum RecordCountMode {
    DoNotUse = kxrrcmDoNotUse,
    UseIfAvailable = kxrrcmUseIfAvailable,
    UseAlways = kxrrcmUseAlways,
  };
  Q_ENUM(RecordCountMode)

  explicit TKXReportDBDataProviderWidget(QWidget* parent = nullptr)
      : TKXReportDataProviderWidget(parent) {}

  // Narrowed once more, to give access to members that only this kind of provider has.
  TKXReportDBDataProvider& Component() override { return provider_; }

  RecordCountMode UseRecordCount() const {
    return static_cast<RecordCountMode>(provider_.UseRecordCount);
  }
  void SetUseRecordCount(RecordCountMode mode) {
    provider_.UseRecordCount = static_cast<TKXReportRecordCountMode>(mode);
  }

 private:
  TKXReportDBDataProvider provider_;
};

}  // namespace quillmark
