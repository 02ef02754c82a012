/*
 * Holds one table that ties each list type to its names in the file formats and to the function
 * that writes its numbers. Writers look a row up by type, which is its index; FindListType
 * searches the same rows by one of the names. A numbering that no row has counts in decimal, and
 * NoteDecimalNumbering records its name among the omissions.
 */
#include "quillmark/platform/document/styles/list_formats.h"

#include <algorithm>
#include <array>

#include "quillmark/platform/runtime/numbering.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// The strings hold the digits 0 to 9, each at the index of its value, then the signs for 10, 100
// and 1000, then those for 10,000 and 100,000,000. The Chinese and Taiwanese sets differ only in
// the last two signs, simplified in one and traditional in the other.
constexpr TKXCountingWords kChinese = {u"〇一二三四五六七八九", u"十百千", u"万亿", u"零"};
constexpr TKXCountingWords kTaiwanese = {u"〇一二三四五六七八九", u"十百千", u"萬億", u"零"};
constexpr TKXCountingWords kJapanese = {u"〇一二三四五六七八九", u"十百千", u"万億", u"", false};
constexpr TKXCountingWords kKorean = {u"영일이삼사오육칠팔구", u"십백천", u"만억", u"", false};

TKXUnicodeString Decimal(int value) { return IntToStr(value); }
TKXUnicodeString Nothing(int /*value*/) { return {}; }
// Lowers the result of the function that the upper-case type uses directly, so both types count
// alike.
TKXUnicodeString LowerAlpha(int value) { return KXLowerCaseW(KX_IntToAlpha(value)); }
TKXUnicodeString LowerRoman(int value) { return KXLowerCaseW(KX_IntToRoman(value)); }
// The 22 letters without their final forms.
TKXUnicodeString HebrewLetters(int value) {
  return KX_IntToLetters(value, u"אבגדהוזחטיכלמנסעפצקרשת");
}
// The 28 letters in the order of the modern alphabet; ArabicAbjad has them in the order of their
// old number values, and starts with an alif without hamza.
TKXUnicodeString ArabicAlpha(int value) {
  return KX_IntToLetters(value, u"أبتثجحخدذرزسشصضطظعغفقكلمنهوي");
}
TKXUnicodeString ArabicAbjad(int value) {
  return KX_IntToLetters(value, u"ابجدهوزحطيكلمنسعفصقرشتثخذضظغ");
}
TKXUnicodeString HeavenlyStem(int value) { return KX_IntToSymbol(value, u"甲乙丙丁戊己庚辛壬癸"); }
TKXUnicodeString EarthlyBranch(int value) {
  return KX_IntToSymbol(value, u"子丑寅卯辰巳午未申酉戌亥");
}
TKXUnicodeString Chinese(int value) { return KX_IntToCounting(value, kChinese); }
TKXUnicodeString Taiwanese(int value) { return KX_IntToCounting(value, kTaiwanese); }
TKXUnicodeString Japanese(int value) { return KX_IntToCounting(value, kJapanese); }
// Shares only the digits with Korean(), which also uses the signs for tens, hundreds and so on.
TKXUnicodeString KoreanDigits(int value) { return KX_IntToDigits(value, kKorean.Digits); }
TKXUnicodeString Korean(int value) { return KX_IntToCounting(value, kKorean); }
// The string ends at 20; numbers beyond it are left to KX_IntToSymbol.
TKXUnicodeString CircledDecimal(int value) {
  return KX_IntToSymbol(value, u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳");
}

// Rows stand in the order of TKXListType. Each has a numeral function, even the bullet and "none",
// so callers need no null check. The DOCX names and RTF numbers are unique, but some types share a
// CSS name, and a search takes the first row: "simp-chinese-informal" gives kxltChineseCounting,
// never kxltChineseCountingThousand.
constexpr std::array kFormats = {
    TKXListFormat{kxltBullet, "bullet", 23, "disc", Decimal},
    TKXListFormat{kxltDecimal, "decimal", 0, "decimal", Decimal},
    TKXListFormat{kxltLowerAlpha, "lowerLetter", 4, "lower-alpha", LowerAlpha},
    TKXListFormat{kxltUpperAlpha, "upperLetter", 3, "upper-alpha", KX_IntToAlpha},
    TKXListFormat{kxltLowerRoman, "lowerRoman", 2, "lower-roman", LowerRoman},
    TKXListFormat{kxltUpperRoman, "upperRoman", 1, "upper-roman", KX_IntToRoman},
    TKXListFormat{kxltNone, "none", 255, "none", Nothing},
    TKXListFormat{kxltDecimalZero, "decimalZero", 22, "decimal-leading-zero", KX_IntToDecimalZero},
    TKXListFormat{kxltOrdinal, "ordinal", 5, "ordinal", KX_IntToOrdinal},
    TKXListFormat{kxltCardinalText, "cardinalText", 6, "cardinal-text", KX_IntToCardinalText},
    TKXListFormat{kxltOrdinalText, "ordinalText", 7, "ordinal-text", KX_IntToOrdinalText},
    TKXListFormat{kxltHebrew, "hebrew1", 45, "hebrew", KX_IntToHebrew},
    TKXListFormat{kxltHebrewLetters, "hebrew2", 47, "hebrew-letters", HebrewLetters},
    TKXListFormat{kxltArabicAlpha, "arabicAlpha", 46, "arabic-alpha", ArabicAlpha},
    TKXListFormat{kxltArabicAbjad, "arabicAbjad", 48, "arabic-abjad", ArabicAbjad},
    TKXListFormat{kxltHeavenlyStem, "ideographTraditional", 30, "cjk-heavenly-stem", HeavenlyStem},
    TKXListFormat{kxltEarthlyBranch, "ideographZodiac", 31, "cjk-earthly-branch", EarthlyBranch},
    TKXListFormat{kxltChineseCounting, "chineseCounting", 37, "simp-chinese-informal", Chinese},
    TKXListFormat{kxltChineseCountingThousand, "chineseCountingThousand", 39,
                  "simp-chinese-informal", Chinese},
    TKXListFormat{kxltTaiwaneseCounting, "taiwaneseCounting", 33, "trad-chinese-informal",
                  Taiwanese},
    TKXListFormat{kxltTaiwaneseCountingThousand, "taiwaneseCountingThousand", 35,
                  "trad-chinese-informal", Taiwanese},
    TKXListFormat{kxltJapaneseCounting, "japaneseCounting", 11, "japanese-informal", Japanese},
    TKXListFormat{kxltKoreanDigital, "koreanDigital", 41, "korean-digital", KoreanDigits},
    TKXListFormat{kxltKoreanCounting, "koreanCounting", 42, "korean-counting", Korean},
    TKXListFormat{kxltCircledDecimal, "decimalEnclosedCircle", 18, "circled-decimal",
                  CircledDecimal},
};
// A type added at the end of the enumeration needs a row here and a new kxltLastListType, or the
// build stops.
static_assert(kFormats.size() == kxltLastListType + 1);
// The distance from the first row is the row's index, so a row out of place also stops the build:
// row 3, for example, must be kxltUpperAlpha.
static_assert(std::ranges::all_of(kFormats, [](const TKXListFormat& format) {
  return &format - kFormats.data() == format.Type;
}));

}  // namespace

std::span<const TKXListFormat> ListFormats() { return kFormats; }

const TKXListFormat& ListFormatOf(TKXListType type) {
  // The type is unsigned, so the upper end is the only one to test. A value past it, such as 200,
  // counts in decimal instead of reading beyond the table.
  return type <= kxltLastListType ? kFormats[type] : kFormats[kxltDecimal];
}

TKXUnicodeString ListNumeral(TKXListType type, int value) {
  return ListFormatOf(type).Numeral(value);
}

void NoteDecimalNumbering(TKXOmissions& omissions, std::u16string_view name) {
  // Find() returns a copy, which can be searched while other threads add. A name already in it
  // ends the call, so three levels that ask for one numbering add 1 to the count, not 3.
  if (const std::optional<TKXOmission> noted = omissions.Find(kxokDecimalListNumbering)) {
    if (std::ranges::find(noted->Names, name) != noted->Names.end()) return;
  }
  omissions.Add(kxokDecimalListNumbering, 1, name);
}

}  // namespace quillmark
