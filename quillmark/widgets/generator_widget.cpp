/*
 * Exposes a report generator to Qt forms by translating between Qt's types and the generator's
 * own. Most properties are read from and written to the generator directly. The provider is the
 * exception: SetDataProvider only notes a name, and Component resolves it when the generator is
 * asked for. Errors from the language and text setters are caught here and become a signal or a
 * warning.
 */
#include "quillmark/widgets/generator_widget.h"

#include <QMetaMethod>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/persistent.h"
#include "quillmark/widgets/provider_widgets.h"

namespace quillmark {
namespace {

// The nearest one, since a window may hold several copies of a form.
TKXReportDataProvider* FindProvider(const QWidget& from, const QString& name) {
  // Each round searches all descendants of one ancestor, then moves a level out, so a provider in
  // the same copy of the form is met first.
  for (QWidget* scope = from.parentWidget(); scope; scope = scope->parentWidget()) {
    if (auto* found = scope->findChild<TKXReportDataProviderWidget*>(name)) {
      return &found->Component();
    }
  }
  return nullptr;
}

}  // namespace

TKXReportGenerator& TKXReportGeneratorWidget::Component() {
  // A search that finds nothing leaves the name pending, and the next call tries again.
  if (provider_pending_ && !generator_.DataProvider) {
    generator_.DataProvider = FindProvider(*this, QString::fromUtf8(provider_name_));
  }
  // Also ends the search when the application has set a provider itself; clearing that one later
  // does not bring the name back.
  if (generator_.DataProvider) provider_pending_ = false;
  return generator_;
}

void TKXReportGeneratorWidget::SetDataProvider(const QByteArray& name) {
  provider_name_ = name;
  provider_pending_ = !name.isEmpty();
  // Lets go of the provider found for the previous name, which would otherwise keep the new one
  // from being looked up.
  generator_.DataProvider = nullptr;
}

QByteArray TKXReportGeneratorWidget::Language() const {
  return QByteArray::fromStdString(ToUtf8(generator_.Language()));
}

void TKXReportGeneratorWidget::SetLanguage(const QByteArray& name) {
  QString problem;
  try {
    generator_.SetLanguage(FromUtf8(name.toStdString()));
  } catch (const Exception& error) {
    problem = QString::fromUtf8(error.what());
  }
  // A receiver gets the signal on success as well, with an empty text, so it can clear an earlier
  // message.
  if (isSignalConnected(QMetaMethod::fromSignal(&TKXReportGeneratorWidget::LanguageSet))) {
    emit LanguageSet(problem);
  } else if (!problem.isEmpty()) {
    qWarning("%s", qUtf8Printable(problem));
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

QStringList TKXReportGeneratorWidget::Texts() const {
  QStringList lines;
  for (const TProperty& text : SaveProperties(generator_.Texts)) {
    lines.append(QString::fromStdString(text.Name) + '=' +
                 QString::fromStdU16String(text.Values.at(0).ToString()));
  }
  return lines;
}

void TKXReportGeneratorWidget::SetTexts(const QStringList& lines) {
  // Starts from a fresh set, so texts that no line names return to their initial values in the
  // Assign below.
  TKXReportGeneratorTexts texts;
  for (const QString& line : lines) {
    // Only the first sign separates: "TrueText=a=b" sets TrueText to "a=b".
    const qsizetype separator = line.indexOf('=');
    if (separator < 0) {
      qWarning("A text needs a name and \"=\": %s", qUtf8Printable(line));
      continue;
    }
    try {
      SetProperty(texts, line.left(separator).toStdString(),
                  line.mid(separator + 1).toStdU16String());
    } catch (const Exception& error) {
      qWarning("%s", error.what());
    }
  }
  generator_.Texts.Assign(texts);
}

TKXReportGeneratorWidget::Events TKXReportGeneratorWidget::SynchronizedEvents() const {
  // Bit n of the set is the flag 1 << n, as Event defines it, so the bits carry over unchanged.
  return Events::fromInt(static_cast<Events::Int>(generator_.SynchronizedEvents.to_ulong()));
}

void TKXReportGeneratorWidget::SetSynchronizedEvents(Events events) {
  generator_.SynchronizedEvents = events.toInt();
}

}  // namespace quillmark
