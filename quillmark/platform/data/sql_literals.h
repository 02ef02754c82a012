#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmark {

/// A query whose compared values are parameters: `customer = 17` becomes `customer = ?1` with 17
/// as the first value. A report asks for the records of each master record by a query that
/// differs from the last only in such values, and compiling one costs more than running it.
struct TSqlWithValues {
  std::string Text;
  std::vector<std::variant<std::int64_t, std::string>> Values;
};

/// Lifts the integers and the quoted texts that follow a comparison (`=`, `==`, `<>`, `!=`, `<`,
/// `<=`, `>`, `>=`): there a parameter means what the literal does. Nothing when the query has
/// none, or has parameters of its own.
std::optional<TSqlWithValues> LiftComparedValues(std::string_view sql);

}  // namespace quillmark
