#pragma once

#include <optional>
#include <string_view>

#include "quillmark/platform/runtime/date_time.h"

namespace quillmark {

struct TIsoDateTime {
  TDateTime Value;
  bool HasDate = false;
  /// False for a date at midnight.
  bool HasTime = false;
};

/// Reads "2024-02-29", "13:05", "13:05:09.250", or a date and a time joined by a blank or "T". A
/// closing "Z" is passed over; any other zone makes the text unreadable.
std::optional<TIsoDateTime> ParseIsoDateTime(std::string_view text);

}  // namespace quillmark
