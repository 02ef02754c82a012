#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quillmark {

/// The whole part; nothing when it does not fit or the value is not a number.
inline std::optional<std::int64_t> TryTrunc(double value) {
  if (value >= -0x1p63 && value < 0x1p63) return static_cast<std::int64_t>(value);
  return std::nullopt;
}

/// The nearest integer, halves to the even neighbour; nothing when it does not fit.
inline std::optional<std::int64_t> TryRound(double value) { return TryTrunc(std::rint(value)); }

/// The nearest `int`, halves to the even neighbour. Saturates; what is not a number gives 0.
inline int RoundToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(std::rint(value), Limits::min(), Limits::max()));
}

/// The absolute value, which the lowest integer has too.
constexpr std::uint64_t Magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? -bits : bits;
}

}  // namespace quillmark
