/*
 * Converts doubles to text, plainly or by a picture, and text back to doubles. `FormatFloat`
 * splits the picture into sections by sign and hands one to a `TSectionWriter`, which counts its
 * placeholders through `TSection`, rounds a `TDecimal` to fit, and then walks the same text again
 * to write it. Rounding works on decimal digits rather than on the double, and on the magnitude
 * alone, so the sign is added separately. `FloatToStr` uses `TDecimal` too and also serves
 * `FormatFloat` for values that are not finite and for an empty positive section.
 * `FloatToShortestStr` and `TryStrToFloat` rely on the standard conversions instead.
 */
#include "quillmark/platform/runtime/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace quillmark {
namespace {

// A decimal number of up to 15 significant digits survives the trip through a double; digits
// beyond that may be noise of the binary form.
constexpr int kSignificantDigits = 15;
/// The place of the first digit of 0.0001, the smallest magnitude that is written in fixed form.
constexpr int kLowestFixedPlace = -4;

/// The decimal digits of a finite magnitude. Place 0 holds the units, place -1 the tenths.
class TDecimal {
 public:
  // The value must be finite: `TakeShortestForm` scans for an 'e', which infinity and NaN do not
  // have. Zero leaves `count_` at 0, the mark that `IsZero` looks for.
  explicit TDecimal(double value) {
    if (value != 0 && !TakeFewDecimals(std::abs(value))) TakeShortestForm(std::abs(value));
  }

  bool IsZero() const { return count_ == 0; }
  std::int64_t FirstPlace() const { return first_place_; }
  // 1234.5 is stored as "12345" with first place 3, which gives 3 + 1 = 4 whole digits and 5 - 1 -
  // 3 = 1 decimal. 0.05 is "5" at place -2, which gives 0 and 2.
  std::int64_t WholeDigits() const { return IsZero() ? 0 : std::max(first_place_ + 1, kNone); }
  std::int64_t Decimals() const {
    return IsZero() ? 0 : std::max(count_ - 1 - first_place_, kNone);
  }

  // Places outside the stored digits read as '0', which restores the stripped zeros: 1500 is held
  // as "15" from place 3, so places 1 and 0 come from here.
  char16_t DigitAt(std::int64_t place) const {
    const std::int64_t index = first_place_ - place;
    return index >= 0 && index < count_ ? digits_[index] : u'0';
  }

  /// Moves the first digit to that place, and returns the exponent that makes up for it.
  std::int64_t MoveTo(std::int64_t place) {
    return IsZero() ? 0 : std::exchange(first_place_, place) - place;
  }

  /// Halves go up. The noise of binary arithmetic goes first, so 28.499999999999996 is a half.
  void RoundToDigits(std::int64_t count) {
    // Skipped when 15 or more digits are wanted, because the first cut would then take away digits
    // that the caller asked for.
    if (count < kSignificantDigits) Cut(kSignificantDigits);
    Cut(count);
  }
  void RoundToDecimals(std::int64_t decimals) {
    if (first_place_ + 1 + decimals < kSignificantDigits) Cut(kSignificantDigits);
    // The first place is read again, since the cut above may have carried into a new digit:
    // 0.9999999999999999 becomes 1 and moves from place -1 to 0.
    Cut(first_place_ + 1 + decimals);
  }

 private:
  static constexpr std::int64_t kNone = 0;

  /// A short cut for amounts of money and the like. No two numbers of up to 15 digits share a
  /// double, so one that gives this double is its shortest form.
  bool TakeFewDecimals(double magnitude) {
    constexpr int kDecimals = 4;
    constexpr double kScale = 1e4;
    // Keeps the scaled integer below 1E15, within 15 digits.
    if (magnitude >= 1e15 / kScale) return false;
    const auto scaled = static_cast<std::int64_t>(std::rint(magnitude * kScale));
    // Also turns away magnitudes that scale to 0, so the digits below contain a nonzero one and
    // the stripping of zeros must stop there.
    if (static_cast<double>(scaled) / kScale != magnitude) return false;
    count_ = std::to_chars(digits_, std::end(digits_), scaled).ptr - digits_;
    // 12.5 is scaled to 125000, six digits, so its first place is 6 - 1 - 4 = 1; the zeros then go
    // and "125" remains.
    first_place_ = count_ - 1 - kDecimals;
    while (digits_[count_ - 1] == '0') --count_;
    return true;
  }

  void TakeShortestForm(double magnitude) {
    char text[32];
    char* const end =
        std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific).ptr;
    const char* c = text;
    for (; *c != 'e'; ++c) {
      if (*c != '.') digits_[count_++] = *c;
    }
    // The exponent of the scientific form is the place of its first digit. `from_chars` accepts a
    // minus but no plus, so a plus is stepped over.
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, first_place_);
  }

  // Keeps the first `count` digits. Rounding up drops trailing nines and raises the digit before
  // them: "9996" cut to 3 leaves no digit, so it becomes "1" one place higher, as 9.996 becomes
  // 10. A `count` of 0 can still round up, as 0.006 does to 0.01 at two decimals; a negative one
  // gives zero, because the number then starts below the place that decides.
  void Cut(std::int64_t count) {
    if (count >= count_) return;
    const bool up = count >= 0 && digits_[count] >= '5';
    count_ = std::max(count, kNone);
    while (count_ > 0 && digits_[count_ - 1] == (up ? '9' : '0')) --count_;
    if (!up) return;
    if (count_ > 0) {
      ++digits_[count_ - 1];
    } else {
      digits_[count_++] = '1';
      ++first_place_;
    }
  }

  // Room for 17 digits, the most that the shortest form of a double needs.
  char digits_[17] = {};  // Without trailing zeros.
  std::int64_t count_ = 0;
  std::int64_t first_place_ = 0;
};

bool IsQuote(char16_t c) { return c == u'\'' || c == u'"'; }

/// The index of the quote that closes the one at `open`, or else the length of the text.
std::size_t ClosingQuote(std::u16string_view text, std::size_t open) {
  return std::min(text.find(text[open], open + 1), text.size());
}

/// The length of the "E+00" that starts at `at`; 0 when none does.
std::size_t ExponentLength(std::u16string_view text, std::size_t at) {
  if ((text[at] != u'E' && text[at] != u'e') || at + 1 == text.size()) return 0;
  if (text[at + 1] != u'+' && text[at + 1] != u'-') return 0;
  // The sign is required, the digits after it are not. "E+00" gives 4.
  return std::min(text.find_first_not_of(u"0#", at + 2), text.size()) - at;
}

/// Removes and returns what stands before the next semicolon.
std::u16string_view TakeSection(std::u16string_view& picture) {
  std::size_t end = 0;
  for (; end < picture.size() && picture[end] != u';'; ++end) {
    // A semicolon inside quotes does not end the section. An unclosed quote takes in the rest of
    // the picture.
    if (IsQuote(picture[end])) end = ClosingQuote(picture, end);
  }
  const std::u16string_view section = picture.substr(0, end);
  picture.remove_prefix(std::min(end + 1, picture.size()));
  return section;
}

/// One section of a picture, with its digit placeholders counted.
struct TSection {
  explicit TSection(std::u16string_view text) : Text(text) {
    bool after_point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c == u'0' || c == u'#') {
        ++(after_point ? Decimals : WholeDigits);
        // The last '0' after the point sets the minimum, so "0.0#" shows one to two decimals.
        if (after_point && c == u'0') MinDecimals = Decimals;
        // From the first '0' on, each whole placeholder is compulsory: "#,##0" needs one digit,
        // "0##" three.
        if (!after_point && (c == u'0' || MinWholeDigits > 0)) ++MinWholeDigits;
      } else if (c == u'.') {
        after_point = true;
      } else if (c == u',') {
        Grouped = true;
      } else if (IsQuote(c)) {
        i = ClosingQuote(text, i);
      } else if (ExponentAt == text.npos && HasDigits() && ExponentLength(text, i) > 0) {
        ExponentAt = i;
        // Steps over the exponent so that its zeros are not counted as digits of the number.
        i += ExponentLength(text, i) - 1;
      }
    }
  }

  bool HasDigits() const { return WholeDigits + Decimals > 0; }

  std::u16string_view Text;
  std::int64_t WholeDigits = 0;
  std::int64_t MinWholeDigits = 0;
  std::int64_t Decimals = 0;
  std::int64_t MinDecimals = 0;
  std::size_t ExponentAt = std::u16string_view::npos;
  bool Grouped = false;
};

/// A magnitude, rounded for a section and written by it.
class TSectionWriter {
 public:
  TSectionWriter(std::u16string_view section, double value, TNumberSeparators separators)
      : section_(section), number_(value), separators_(separators) {
    if (section_.ExponentAt == section.npos) {
      number_.RoundToDecimals(section_.Decimals);
    } else {
      // Rounds before the exponent is fixed, since a carry changes it: 9.996 with "0.00E+00"
      // becomes 10 first and then 1.00E+01. With "##0.0E+0", 12345 keeps four digits and moves to
      // place 2, giving 123.5E+2.
      number_.RoundToDigits(section_.WholeDigits + section_.Decimals);
      exponent_ = number_.MoveTo(section_.WholeDigits - 1);
    }
    // With no compulsory whole digit, 0.5 starts at place -1 and "#.##" writes it without a
    // leading zero.
    next_place_ = std::max(number_.WholeDigits(), section_.MinWholeDigits) - 1;
    last_place_ = -std::max(number_.Decimals(), section_.MinDecimals);
  }

  // A section of mere text shows no digits, so it never counts as rounded to zero.
  bool RoundsToZero() const { return section_.HasDigits() && number_.IsZero(); }

  // Good for one call: it uses up `next_place_` and moves the text out. The minus goes before any
  // literal text, so -5 with "$0" is "-$5".
  TKXUnicodeString Write(bool with_minus) {
    if (with_minus) out_ += u'-';
    const std::u16string_view text = section_.Text;
    std::int64_t place = section_.WholeDigits;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c == u'0' || c == u'#') {
        // The first placeholder also takes the digits that have none of their own: 1234 with
        // "0-00" writes "12" at the first zero and ends as "12-34".
        WriteDigitsDownTo(--place);
      } else if (c == u'.') {
        // Writes whole digits that are still due, as for 12.5 with ".00". The separator itself
        // waits for the first decimal, so 3 with "0.##" is "3" without a trailing point.
        if (section_.HasDigits()) WriteDigitsDownTo(0);
      } else if (IsQuote(c)) {
        const std::size_t close = ClosingQuote(text, i);
        out_ += text.substr(i + 1, close - i - 1);
        i = close;
      } else if (i == section_.ExponentAt) {
        const std::size_t length = ExponentLength(text, i);
        WriteExponent(text.substr(i, length));
        i += length - 1;
      } else if (c != u',') {
        out_ += c;
      }
    }
    return std::move(out_);
  }

 private:
  void WriteDigitsDownTo(std::int64_t place) {
    // Does nothing for a placeholder above the first digit or below the last one to be shown.
    for (; next_place_ >= std::max(place, last_place_); --next_place_) {
      if (next_place_ == -1 && separators_.DecimalSeparator) {
        AppendCodePoint(out_, separators_.DecimalSeparator);
      }
      out_ += number_.DigitAt(next_place_);
      const bool ends_group = section_.Grouped && next_place_ > 0 && next_place_ % 3 == 0;
      if (ends_group && separators_.ThousandSeparator) {
        AppendCodePoint(out_, separators_.ThousandSeparator);
      }
    }
  }

  void WriteExponent(std::u16string_view picture) {
    out_ += picture[0];
    // "E+" shows either sign, "E-" only a minus: exponent 4 gives "E+04" by "E+00" but "E4" by
    // "E-0".
    if (exponent_ < 0 || picture[1] == u'+') out_ += exponent_ < 0 ? u'-' : u'+';
    const TKXUnicodeString digits = IntToStr(std::abs(exponent_));
    const std::size_t width = std::ranges::count(picture, u'0');
    if (width > digits.size()) out_.append(width - digits.size(), u'0');
    out_ += digits;
  }

  TSection section_;
  TDecimal number_;
  TNumberSeparators separators_;
  std::int64_t exponent_ = 0;
  std::int64_t next_place_ = 0;
  std::int64_t last_place_ = 0;
  TKXUnicodeString out_;
};

}  // namespace

TKXUnicodeString FloatToStr(double value, TNumberSeparators separators) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";

  TDecimal number(value);
  // Rounding comes before the choice of form, because it can cross the limit: 999999999999999.9
  // becomes 1E15 and turns scientific.
  number.RoundToDigits(kSignificantDigits);
  const bool is_fixed =
      number.FirstPlace() >= kLowestFixedPlace && number.FirstPlace() < kSignificantDigits;
  const std::int64_t exponent = is_fixed ? 0 : number.MoveTo(0);

  TKXUnicodeString result;
  if (value < 0) result += u'-';
  // Starting no lower than the units puts the zero in "0.5".
  const std::int64_t first_place = std::max<std::int64_t>(number.FirstPlace(), 0);
  for (std::int64_t place = first_place; place >= -number.Decimals(); --place) {
    if (place == -1 && separators.DecimalSeparator) {
      AppendCodePoint(result, separators.DecimalSeparator);
    }
    result += number.DigitAt(place);
  }
  if (!is_fixed) result.append(u"E").append(IntToStr(exponent));
  return result;
}

TKXUnicodeString FloatToShortestStr(double value, TNumberSeparators separators) {
  if (!std::isfinite(value)) return FloatToStr(value, separators);
  if (value == 0) value = 0;  // Without the sign of -0.
  char text[32];
  const char* const end = std::to_chars(text, std::end(text), value).ptr;
  TKXUnicodeString result;
  for (const char* c = text; c != end; ++c) {
    if (*c == '.') {
      // Unlike `FloatToStr`, falls back to a point when no separator is set, so the digits do not
      // run together.
      AppendCodePoint(result, separators.DecimalSeparator ? separators.DecimalSeparator : U'.');
    } else {
      result += static_cast<char16_t>(*c == 'e' ? 'E' : *c);
    }
  }
  return result;
}

TKXUnicodeString FormatFloat(std::u16string_view picture, double value,
                             TNumberSeparators separators) {
  if (!std::isfinite(value)) return FloatToStr(value, separators);
  const std::u16string_view positive = TakeSection(picture);
  const std::u16string_view negative = TakeSection(picture);
  const std::u16string_view zero = TakeSection(picture);

  if (value == 0 && !zero.empty()) return TSectionWriter(zero, 0, separators).Write(false);
  if (value < 0 && !negative.empty()) {
    TSectionWriter writer(negative, value, separators);
    // The section brings its own sign or brackets, so no minus is added. If only zeros would show,
    // the positive section takes over: -0.001 with "0.00;(0.00)" is "0.00".
    if (!writer.RoundsToZero()) return writer.Write(false);
    value = 0;
  }
  if (positive.empty()) return FloatToStr(value, separators);
  TSectionWriter writer(positive, value, separators);
  return writer.Write(value < 0 && !writer.RoundsToZero());
}

std::optional<double> TryStrToFloat(std::u16string_view text, TNumberSeparators separators) {
  text = Trim(text);
  // `from_chars` refuses a leading plus, so it is removed here. "+-5" keeps its plus and therefore
  // fails.
  if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);
  std::string ascii;
  while (!text.empty()) {
    const char32_t c = *TakeCodePoint(text);
    if (c == separators.DecimalSeparator) {
      ascii += '.';
    } else if (IsDigit(c) || c == U'-' || c == U'+' || c == U'e' || c == U'E') {
      ascii += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  double value = 0;
  const char* const end = ascii.data() + ascii.size();
  const auto [stop, error] = std::from_chars(ascii.data(), end, value);
  // Catches empty input and values out of range, such as "1E999", and also leftovers, as in "1-2".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace quillmark
