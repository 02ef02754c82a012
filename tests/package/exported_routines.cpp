/*
 * Calls routines for spelling, format strings, expression tokens and variant conversion through
 * the single installed header, and turns the combined outcome into the exit code, 0 for success
 * and 1 for any mismatch.
 */
#include <quillmark/quillmark.h>

// Succeeds when the routines that stand beside the generator can be called as the package installs
// them.
int main() {
  using namespace quillmark;
  const TKXReportRectItemProperties picture =
      ProcessRectItemString(u"maxwidth=120 align=middle").Properties;
  const bool spelled = SpellNumber_En(121, true) == u"one hundred twenty-one" &&
                       SpellNumber_Pt(2, kxggFemale, true) == u"duas" &&
                       SpellCurrency_En(4.5L, 0, kxcUSD) == u"four dollars and fifty cents";
  const bool formats =
      StringToColor(u"gold") == 0xFFFFD700 && picture.MaxWidth == 120 &&
      picture.VAlign == kxvaMiddle &&
      ProcessDocFormatString(u"fontname color").Properties == (kxrfpFontName | kxrfpTextColor);
  const bool grammar = OpInfo(kxpitMultiplication).Priority > OpInfo(kxpitAddition).Priority;
  // Counted from 0, position 2 is the "<", and the token must take "<=" as one operation. The
  // order of the characters matters: "=<" is not an operation.
  const TKXToken token = GetNextToken(u"a <= b", 2);
  const bool lexer = token.TokenType == kxttOperation && token.Operation == kxlotLessOrEqual &&
                     OperationFromChar(u'&') == kxlotAnd && !TwoCharOperation(u'=', u'<') &&
                     token.ErrorCode == kxpecOK;
  const bool conversions = VarToNumber(u"-7", true) == Variant(-7) && VarIsClearOrNull(Variant()) &&
                           VarToUStr(Null).empty();
  return spelled && formats && grammar && lexer && conversions ? 0 : 1;
}
