#include "quillmark/widgets/generator_widget.h"

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/widgets/provider_widgets.h"

namespace quillmark {
namespace {

// The nearest one, since a window may hold several copies of a form.
TKXReportDataProvider* FindProvider(const QWidget& from, const QString& name) {
  for (QWidget* scope = from.parentWidget(); scope; scope = scope->parentWidget()) {
    if (auto* found = scope->findChild<TKXReportDataProviderWidget*>(name)) {
      return &found->Component();
    }
  }
  return nullptr;
}

}  // namespace

TKXReportGenerator& TKXReportGeneratorWidget::Component() {
  if (provider_pending_ && !generator_.DataProvider) {
    generator_.DataProvider = FindProvider(*this, QString::fromUtf8(provider_name_));
  }
  if (generator_.DataProvider) provider_pending_ = false;
  return generator_;
}

void TKXReportGeneratorWidget::SetDataProvider(const QByteArray& name) {
  provider_name_ = name;
  provider_pending_ = !name.isEmpty();
  generator_.DataProvider = nullptr;
}

QByteArray TKXReportGeneratorWidget::Language() const {
  return QByteArray::fromStdString(ToUtf8(generator_.Language()));
}

void TKXReportGeneratorWidget::SetLanguage(const QByteArray& name) {
  try {
    generator_.SetLanguage(FromUtf8(name.toStdString()));
  } catch (const Exception& error) {
    qWarning("%s", error.what());
  }
}

QStringList TKXReportGeneratorWidget::Variables() const {
  QStringList lines;
  for (const TKXUnicodeString& line : generator_.Variables) {
    lines.append(QString::fromStdU16String(line));
  }
  return lines;
}

void TKXReportGeneratorWidget::SetVariables(const QStringList& lines) {
  generator_.ClearVariables();
  for (const QString& line : lines) generator_.Variables.Add(line.toStdU16String());
}

TKXReportGeneratorWidget::Events TKXReportGeneratorWidget::SynchronizedEvents() const {
  return Events::fromInt(static_cast<Events::Int>(generator_.SynchronizedEvents.to_ulong()));
}

void TKXReportGeneratorWidget::SetSynchronizedEvents(Events events) {
  generator_.SynchronizedEvents = events.toInt();
}

}  // namespace quillmark
