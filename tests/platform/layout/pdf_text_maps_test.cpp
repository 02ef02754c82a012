/*
 * Feeds hand-written fragments of PDF to WithGlyphTexts and ActualTextEdits, and checks that input
 * they cannot follow is left alone: the first gives back the same bytes, the second gives no
 * edits.
 */
#include "quillmark/platform/layout/pdf_text_maps.h"

#include <gmock/gmock.h>

#include "quillmark/platform/layout/painting/glyph_texts.h"
#include "quillmark/platform/layout/pdf_actual_texts.h"

namespace quillmark {
namespace {

/// The end of a file in which a font's map is not as Qt writes it.
std::string TailWithMap(std::string_view length, std::string_view stream) {
  // Object 3 is the font and refers to its map, object 5. The declared length and the stream are
  // set separately, so that they can disagree.
  return "\n3 0 obj\n<<\n/Type /Font\n/Subtype /Type0\n/BaseFont /Face\n/ToUnicode 5 0 R\n>>\n"
         "endobj\n5 0 obj\n<< /Length " +
         std::string(length) + " >>\nstream\n" + std::string(stream) +
         "\nendstream\nendobj\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< "
         ">>\nstartxref\n1\n%%EOF\n";
}

// The last tail declares the right length, 11, but its cut at 120 characters falls five bytes into
// the stream, after "begin".
TEST(PdfTextMaps, WhatIsNotAsQtWritesItStaysAsItIs) {
  const std::string kTails[] = {
      TailWithMap("99999", "beginbfchar"),  // Longer than the file.
      TailWithMap("4", "beginbfchar"),      // Shorter than its stream.
      TailWithMap("x", ""),
      TailWithMap("11", "beginbfchar").substr(0, 120),
  };
  const TGlyphTexts texts;
  for (const std::string& tail : kTails) EXPECT_EQ(WithGlyphTexts(tail, 0, texts, {}, {}), tail);
}

// The parts fail later and later: object 4 is absent, then its stream has no end, then it is
// complete but its three bytes are not Flate data.
TEST(PdfTextMaps, APageWhoseContentIsNotAsQtWritesItIsNotMarked) {
  const TPageTexts page = {.Glyphs = 1, .Spans = {{0, {1}, u"fi"}}};
  const std::string kParts[] = {
      "\n/Contents 4 0 R\n",
      "\n/Contents 4 0 R\n4 0 obj\n<<\n/Length 5 0 R\n/Filter /FlateDecode\n>>\nstream\nxyz",
      "\n/Contents 4 0 R\n4 0 obj\n<<\n/Length 5 0 R\n/Filter /FlateDecode\n>>\nstream\nxyz"
      "\nendstream\nendobj\n5 0 obj\n3\nendobj\n",
  };
  for (const std::string& part : kParts)
    EXPECT_THAT(ActualTextEdits(part, page), testing::IsEmpty());
}

}  // namespace
}  // namespace quillmark
