#pragma once

#include "quillmark/platform/runtime/date_time.h"
#include "quillmark/platform/runtime/format_settings.h"

namespace quillmark {

/// Writes a date and time by a picture such as "d mmmm yyyy, hh:nn". Like the three below, it
/// throws `EConvertError` for a value outside the years 1 to 9999.
TKXUnicodeString FormatDateTime(std::u16string_view picture, TDateTime value,
                                const TFormatSettings& settings = FormatSettings());

/// The short date form.
TKXUnicodeString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
/// The long time form.
TKXUnicodeString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
/// Both, but only the date at midnight.
TKXUnicodeString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

/// These read what the three above write, and the ISO forms.
std::optional<TDateTime> TryStrToDate(std::u16string_view text,
                                      const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToTime(std::u16string_view text,
                                      const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToDateTime(std::u16string_view text,
                                          const TFormatSettings& settings = FormatSettings());

}  // namespace quillmark
