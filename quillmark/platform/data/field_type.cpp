/*
 * Sorts the detailed field types into the few kinds by which other code decides how to read, show
 * and pack a value.
 */
#include "quillmark/platform/data/field_type.h"

namespace quillmark {

TFieldKind KindOf(TFieldType type) {
  switch (type) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
      return TFieldKind::kText;
    case ftShortint:
    case ftByte:
    case ftSmallint:
    case ftWord:
    case ftInteger:
    case ftLongWord:
    case ftAutoInc:
    case ftLargeint:
      return TFieldKind::kInteger;
    case ftSingle:
    case ftFloat:
    case ftExtended:
    // The decimal types below count as floating point too, and `TMemoryDataSet` therefore packs
    // them as `double`: 0.1 is held as the nearest binary value.
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
      return TFieldKind::kFloat;
    case ftBoolean:
      return TFieldKind::kBoolean;
    case ftDate:
      return TFieldKind::kDate;
    case ftTime:
      return TFieldKind::kTime;
    case ftDateTime:
    case ftTimeStamp:
    case ftOraTimeStamp:
    case ftTimeStampOffset:
      return TFieldKind::kDateTime;
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftGraphic:
    case ftTypedBinary:
      return TFieldKind::kBinary;
    case ftMemo:
    case ftFmtMemo:
    case ftWideMemo:
      return TFieldKind::kMemo;
    case ftParadoxOle:
    case ftDBaseOle:
    case ftOraBlob:
    case ftOraClob:
      return TFieldKind::kForeignBlob;
    case ftADT:
    case ftArray:
    case ftReference:
      return TFieldKind::kObject;
    case ftDataSet:
      return TFieldKind::kDataSet;
    // Takes `ftUnknown`, `ftGuid`, `ftCursor` and the like. A type added to the enumeration also
    // lands here, without a compiler warning, until it gets a case.
    default:
      return TFieldKind::kOther;
  }
}

}  // namespace quillmark
