#pragma once

#include <cstdint>

namespace quillmark {

/// The type of a data set's field, in the detail in which databases tell it.
enum TFieldType : std::uint8_t {
  ftUnknown,
  ftString,
  ftFixedChar,
  ftWideString,
  ftFixedWideChar,
  ftShortint,
  ftByte,
  ftSmallint,
  ftWord,
  ftInteger,
  ftLongWord,
  ftAutoInc,
  ftLargeint,
  ftSingle,
  ftFloat,
  ftExtended,
  ftCurrency,
  ftBCD,
  ftFMTBcd,
  ftBoolean,
  ftDate,
  ftTime,
  ftDateTime,
  ftTimeStamp,
  ftOraTimeStamp,
  ftTimeStampOffset,
  ftBytes,
  ftVarBytes,
  ftBlob,
  ftGraphic,
  ftTypedBinary,
  ftMemo,      ///< Long 8-bit text.
  ftFmtMemo,   ///< RTF.
  ftWideMemo,  ///< Long Unicode text.
  ftParadoxOle,
  ftDBaseOle,
  ftOraBlob,
  ftOraClob,
  ftADT,  ///< Made of sub-fields, as are the next two.
  ftArray,
  ftReference,
  ftDataSet,  ///< Holds records of its own.
  ftCursor,
  ftVariant,
  ftInterface,
  ftIDispatch,
  ftGuid,
  ftOraInterval,
  ftConnection,
  ftParams,
  ftStream,
  ftObject,
};

/// What the values of a field type have in common.
enum class TFieldKind : std::uint8_t {
  kText,
  kInteger,
  kFloat,
  kBoolean,
  kDate,
  kTime,
  kDateTime,
  kBinary,
  kMemo,
  kForeignBlob,  ///< Bytes whose meaning only their database knows.
  kObject,
  kDataSet,
  kOther,
};

TFieldKind KindOf(TFieldType type);

}  // namespace quillmark
