// Compiles the C++ examples of docs/embedding.md. They go on from one another and open files of the
// reader's own, so they are compiled and not run.

#ifdef QUILLMARK_TESTS_WITH_WIDGETS

#include <cstdio>

#include <gtest/gtest.h>

#include "quillmark/quillmark.h"
#include "quillmark/widgets/generator_widget.h"
#include "quillmark/widgets/provider_widgets.h"

namespace quillmark {
namespace {

/// The variables that the examples share.
struct TEmbeddingScope {
  TCustomKanthex report;
  TKXReportGenerator generator;
  TMemoryDataSet growers{{{u"Id", ftInteger}}};
  struct {
    TKXReportDBDataProviderWidget* dataSetProvider;
    TKXReportGeneratorWidget* generator;
  } ui;
};

#include "embedding_examples.inc"

TEST(EmbeddingPage, ItsExamplesAreCompiled) { EXPECT_GE(kCodeExampleCount, 10); }

}  // namespace
}  // namespace quillmark

#endif
