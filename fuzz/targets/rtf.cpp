/*
 * Has Convert read the input as RTF, which is also written back.
 */
#include "fuzz/outputs.h"
#include "fuzz/targets.h"

namespace quillmark::fuzz {

void FuzzRtf(std::string_view input) { Convert(input, kxdfRTF); }

}  // namespace quillmark::fuzz
