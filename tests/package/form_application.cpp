/*
 * Builds the dialog from its generated header and reports through the exit code whether the
 * generator, its data provider and the shape carry the configured values.
 */
#include <QApplication>
#include <quillmark/quillmark.h>

#include "ui_report_form.h"

// Succeeds when the form's compiled code has configured the components.
int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QDialog dialog;
  Ui::ReportForm ui;
  ui.setupUi(&dialog);
  // Must come before the visibility checks, since a child widget is not visible until its window
  // is shown; the generator has to stay hidden even then.
  dialog.show();

  const quillmark::TKXReportGenerator& generator = ui.generator->Component();
  const bool configured = generator.Language() == u"German" && generator.Texts.TrueText == u"ja" &&
                          generator.DataProvider == &ui.dataSetProvider->Component() &&
                          !generator.SynchronizedEvents[quillmark::kxrgeOnDataQueryProgress] &&
                          generator.SynchronizedEvents[quillmark::kxrgeOnError] &&
                          ui.shape->Component().ShapeProperties.Shape() == quillmark::kxrshStar;
  return configured && ui.shape->isVisible() && !ui.generator->isVisible() ? 0 : 1;
}
