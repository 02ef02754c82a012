/*
 * Markdown is only read: Convert writes the document in other formats.
 */
#include "fuzz/outputs.h"
#include "fuzz/targets.h"

namespace quillmark::fuzz {

void FuzzMarkdown(std::string_view input) { Convert(input, kxdfMarkdown); }

}  // namespace quillmark::fuzz
