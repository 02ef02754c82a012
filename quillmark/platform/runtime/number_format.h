#pragma once

#include "quillmark/platform/runtime/format_settings.h"

namespace quillmark {

/// At most 15 significant digits. Magnitudes from 1E15 on and below 0.0001 take the scientific
/// form.
TKXUnicodeString FloatToStr(double value, TNumberSeparators separators = FormatSettings());

/// The fewest digits that read back as the same double, as in 0.30000000000000004 or 1E+20.
TKXUnicodeString FloatToShortestStr(double value, TNumberSeparators separators);

/// Writes a number by a picture such as "#,##0.00;(#,##0.00);'none'". A decimal half rounds away
/// from zero: 2.675 with "0.00" is 2.68.
TKXUnicodeString FormatFloat(std::u16string_view picture, double value,
                             TNumberSeparators separators = FormatSettings());

/// A finite number with optional sign, fraction and exponent, between optional blanks.
std::optional<double> TryStrToFloat(std::u16string_view text,
                                    TNumberSeparators separators = FormatSettings());

}  // namespace quillmark
