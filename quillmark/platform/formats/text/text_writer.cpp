/*
 * Writes the document's plain text piece by piece through a buffer, with a newline after the last
 * piece unless the document has no items.
 */
#include "quillmark/platform/formats/text/text_writer.h"

#include "quillmark/platform/document/plain_text.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {

void WriteText(const TKanthexKXData& document, TStream& stream) {
  TOutputBuffer out(stream);
  EnumPlainText(document, {.WithListMarkers = true, .RowsOnOneLine = true},
                [&](std::u16string_view piece) { out << piece; });
  if (document.GetItemCount() > 0) out << '\n';
  out.Flush();
}

}  // namespace quillmark
