/*
 * Checks which error texts a language switch reaches: the arrays passed to the call take the
 * translations, and the process-wide array is written where a null pointer is passed.
 */
#include <gtest/gtest.h>

#include "quillmark/engine/expression/error_texts.h"
#include "quillmark/engine/language/languages.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

TEST(LocalizeErrorMessages, FillsTheGivenArraysAndTheProcesssForTheRest) {
  // The null argument below makes the call overwrite process-wide texts, so both they and the
  // language are put back on leaving the test; otherwise later tests would read German.
  const TScopeExit restore([saved = KXReportExprEvalErrorStr] {
    KXReportExprEvalErrorStr = saved;
    KXA_SwitchLanguage(u"English (US)");
  });
  TKXReportGeneratorErrorTypeStr types;
  TKXReportGeneratorErrorStr errors;
  TKXReportParserErrorStr parser_errors;
  types[kxretOtherError] = parser_errors[kxpecOK] = u"kept";

  KXA_SwitchLanguage(u"German");
  QMA_LocalizeErrorMessages(nullptr, &types, &errors, &parser_errors);

  EXPECT_EQ(types[kxretExpressionError], u"Ausdrucksfehler");
  EXPECT_EQ(types[kxretOtherError], u"kept");
  EXPECT_EQ(errors[kxrgeInternalError], u"interner Fehler");
  EXPECT_EQ(parser_errors[kxpecOK], u"kept");
  EXPECT_EQ(parser_errors[kxpecEmptyExpression], u"Ausdruck erwartet");
  EXPECT_EQ(KXReportExprEvalErrorStr[kxreelDivisionByZero], u"Division durch null");
  EXPECT_EQ(KXReportGeneratorErrorStr[kxrgeInternalError], u"Internal error");
}

}  // namespace
}  // namespace quillmark
