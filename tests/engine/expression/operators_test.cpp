/*
 * Evaluates operators on mixed operand types and compares values or error codes. The tables pin
 * down precedence, the conversions between text, numbers, booleans and dates, and the errors given
 * in place of wrapped or infinite results.
 */
#include "tests/engine/expression/test_calculator.h"

namespace quillmark {
namespace {

// Addition goes from left to right and turns into joining at the first text that is not a number:
// 1 + 2 + "a" is "3a", but "a" + 1 + 2 is "a12". Null counts as 0 in sums and as empty in joins. A
// divisor as small as 0.000000001 is treated as zero.
TEST(Operators, Arithmetic) {
  ExpectResults({
      {u"1 + 2 * 3", 7},
      {u"(1 + 2) * 3", 9},
      {u"10 - 2 - 3", 5},
      {u"- - 1", 1},
      {u"[unit price] + 1", 3.5},
      {u"8 / 2 / 2", 2.0},
      {u"null + true()", 1},
      {uR"("3" * "1.5")", 4.5},
      {uR"(+"3")", 3},
      {uR"("a" + 1 + 2)", u"a12"},
      {uR"(1 + 2 + "a" + null)", u"3a"},
      {uR"("a" - 1)", kxreeWrongOperandType},
      {uR"(-"a")", kxreeWrongOperandType},
      {u"now() + 1", kxreeWrongOperandType},
      {u"1 / 0", kxreeDivisionByZero},
      {u"1 / 0.000000001", kxreeDivisionByZero},
  });
}

// Integer results widen from 32 to 64 bits but do not continue as doubles, so one past the largest
// integer is an error.
TEST(Operators, NothingWrapsOrBecomesInfinite) {
  ExpectResults({
      {u"2147483647 + 1", 2147483648L},
      {u"65536 * 65536", 4294967296L},
      {u"-(-2147483647 - 1)", 2147483648L},
      {u"9223372036854775807 + 1", kxreeNumOverflow},
      {u"lowest - 1", kxreeNumOverflow},
      {u"-lowest", kxreeNumOverflow},
      {u"1e308 * 10", kxreeNumOverflow},
      {u"1e308 / 0.1", kxreeDivisionByZero},
      {u"1e999", kxreeNumOverflow},
      {u"totext(nan)", kxreeNumOverflow},
  });
}

// One number is enough to make "10" > 9 numeric; between two texts "1" sorts before "9". Beside a
// boolean the other value is read as a truth value, so 5 equals true.
TEST(Operators, Comparisons) {
  ExpectResults({
      {u"2 > 1", true},
      {u"2 < 2", false},
      {u"2 >= 2.000000001", true},
      {u"3 <= 2", false},
      {u"0.1 + 0.2 == 0.3", true},
      {u"1 != 1", false},
      {u"null < -5", true},
      {u"null = null", true},
      {u"false() <> null", true},
      {uR"("abc" = "ABC")", true},
      {uR"("10" > 9)", true},
      {uR"("10" > "9")", false},
      {uR"(true() = "yes")", true},
      {u"5 = true()", true},
      {u"false() < true()", true},
      {uR"(datefromparts(2024, 1, 2) > "2024-01-01")", true},
      {uR"(1 = "abc")", kxreeWrongArgumentType},
      {uR"(true() = "maybe")", kxreeCompareMismatchedOperands},
      {u"now() = 1", kxreeCompareMismatchedOperands},
  });
}

// "&" binds tighter than "|": 1 | (1 & 0) is true, where (1 | 1) & 0 would be false. On a tie
// minval keeps the first operand and maxval the second. Both branches of if are evaluated, so an
// error in the unused one still fails. "1 ! 2" parses, but "!" takes only the 2 and the 1 is left
// over.
TEST(Operators, LogicAndChoice) {
  ExpectResults({
      {uR"(1 & "yes")", true},
      {u"1 & 0", false},
      {u"1 | 1 & 0", true},
      {u"!null", true},
      {uR"(if("no", 2, "b"))", u"b"},
      {u"if(1, 2, 3)", 2},
      {u"minval(1, 1.0)", 1},
      {u"maxval(1, 1.0)", 1.0},
      {u"minval(3, 2)", 2},
      {u"maxval(3, 2)", 3},
      {u"maxval(now(), 1)", kxreeCompareMismatchedOperands},
      {uR"(true() | "maybe")", kxreeWrongOperandType},
      {uR"(!"maybe")", kxreeWrongOperandType},
      {uR"(if("maybe", 1, 2))", kxreeWrongArgumentType},
      {u"if(true(), 1, 1 / 0)", kxreeDivisionByZero},
      {u"1 ! 2", kxreeTooManyOperands},
  });
}

}  // namespace
}  // namespace quillmark
