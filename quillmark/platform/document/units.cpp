/*
 * Converts a style length by way of inches, in floating point.
 */
#include "quillmark/platform/document/units.h"

#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {

TKXStyleLength TKXLengthConverter::operator()(TKXStyleLength length) const {
  if (length == 0 || From == To) return length;
  const int converted =
      RoundToInt(static_cast<double>(length) * UnitsPerInch(To) / UnitsPerInch(From));
  // 100 EMU make 0.16 twips and give 1; -100 give -1.
  if (converted != 0) return converted;
  return length > 0 ? 1 : -1;
}

}  // namespace quillmark
