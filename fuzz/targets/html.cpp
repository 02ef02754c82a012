/*
 * Has Convert read the input as HTML and write out the result.
 */
#include "fuzz/outputs.h"
#include "fuzz/targets.h"

namespace quillmark::fuzz {

void FuzzHtml(std::string_view input) { Convert(input, kxdfHTML); }

}  // namespace quillmark::fuzz
