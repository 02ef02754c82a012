/*
 * Has Convert read the input as a whole DocX file, zip container included.
 */
#include "fuzz/outputs.h"
#include "fuzz/targets.h"

namespace quillmark::fuzz {

void FuzzDocX(std::string_view input) { Convert(input, kxdfDocX); }

}  // namespace quillmark::fuzz
