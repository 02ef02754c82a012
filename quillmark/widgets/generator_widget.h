#pragma once

#include "quillmark/engine/generator/report_generator.h"
#include "quillmark/widgets/component_widget.h"
#include "quillmark/widgets/qt_color.h"

namespace quillmark {

/// A generator on a form. Names are UTF-8 byte arrays, which forms do not offer for translation.
///
///     ui.generator->Component().Execute(document);
class TKXReportGeneratorWidget : public TKXComponentWidget {
  Q_OBJECT
  Q_PROPERTY(QByteArray DataProvider READ DataProvider WRITE SetDataProvider)
  Q_PROPERTY(QByteArray Language READ Language WRITE SetLanguage)
  Q_PROPERTY(QStringList Variables READ Variables WRITE SetVariables)
  Q_PROPERTY(QStringList Texts READ Texts WRITE SetTexts)
  Q_PROPERTY(QColor ErrorColor READ ErrorColor WRITE SetErrorColor)
  Q_PROPERTY(Events SynchronizedEvents READ SynchronizedEvents WRITE SetSynchronizedEvents)
  // The form designer picks a property's editor by this type, which Qt does not know.
  Q_CLASSINFO("TypeOfLanguage", "TKXALanguageName")

 public:
  enum Event { OnDataQueryProgress = 1 << kxrgeOnDataQueryProgress, OnError = 1 << kxrgeOnError };
  Q_DECLARE_FLAGS(Events, Event)
  Q_FLAG(Events)

  explicit TKXReportGeneratorWidget(QWidget* parent = nullptr) : TKXComponentWidget(parent) {}

  TKXReportGenerator& Component() override;

  /// The object name of a provider on the same form. A form may create that one later than this
  /// widget, so it is `Component` that looks for it.
  QByteArray DataProvider() const { return provider_name_; }
  void SetDataProvider(const QByteArray& name);

  QByteArray Language() const;
  /// Exceptions must not pass through Qt: an unknown name changes nothing, and gives a warning
  /// unless `LanguageSet` has a receiver.
  void SetLanguage(const QByteArray& name);

  /// Lines of the form name=value.
  QStringList Variables() const;
  void SetVariables(const QStringList& lines);

  /// Lines of the form name=text, such as TrueText=yes, for the texts that differ from their
  /// initial ones. Setting them resets the others; an unknown name gives a warning and is passed
  /// over.
  QStringList Texts() const;
  void SetTexts(const QStringList& lines);

  QColor ErrorColor() const { return ToQColor(generator_.ErrorColor); }
  void SetErrorColor(const QColor& color) { generator_.ErrorColor = FromQColor(color); }

  Events SynchronizedEvents() const;
  void SetSynchronizedEvents(Events events);

 signals:
  /// After each `SetLanguage`, with what was wrong with the name; empty when it was known.
  void LanguageSet(const QString& problem);

 private:
  TKXReportGenerator generator_;
  QByteArray provider_name_;
  bool provider_pending_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TKXReportGeneratorWidget::Events)

}  // namespace quillmark
