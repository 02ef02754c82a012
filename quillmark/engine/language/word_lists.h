/*
 * Plain word data for English, Portuguese and Russian, with no logic of its own. Code that spells
 * a number picks words by index, subtracting the lowest value of a list, and joins roots and
 * endings where a language splits them. Lists for the same kind of thing run in parallel, so an
 * entry added to one must be added to its partners at the same index. Zero has no word in the
 * number lists, and the currency lists keep an empty entry at index 0.
 */
#pragma once

// The words that numbers and amounts are spelled with. Each list starts at its lowest value: digits
// at one, tens at twenty, teens at ten. The currency lists are indexed by `TKXCurrency`.

#include <string_view>

namespace quillmark {

// English. The large numbers start at a hundred.

inline constexpr std::u16string_view SpellNumber_Tens_En[] = {
    u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
// The numbers from 10 to 19 are single words and are not built from a ten and a digit: 14 is at
// index 4, "fourteen".
inline constexpr std::u16string_view SpellNumber_Teens_En[] = {
    u"ten",     u"eleven",  u"twelve",    u"thirteen", u"fourteen",
    u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
// A digit stands at its value less one. For 47, index 2 of the tens gives "forty" and index 6 here
// gives "seven".
inline constexpr std::u16string_view SpellNumber_Digits_En[] = {
    u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine"};
// "hundred" breaks the pattern of the rest: from index 1 on, entry i is 1000 to the power i, so
// index 2 is a million.
inline constexpr std::u16string_view SpellNumber_Large_En[] = {
    u"hundred", u"thousand", u"million", u"billion", u"trillion", u"quadrillion", u"quintillion"};
// Only singular forms are listed for English, here and in the list of small units.
inline constexpr std::u16string_view Currency_1_En[] = {u"", u"dollar", u"euro", u"ruble", u"real"};
inline constexpr std::u16string_view Currency_Small_1_En[] = {u"", u"cent", u"cent", u"kopek",
                                                              u"centavo"};

// Portuguese. The hundreds start at two hundred, the large numbers at a million; "_1" is the
// singular.

inline constexpr std::u16string_view SpellNumber_Tens_Pt[] = {
    u"vinte",    u"trinta",  u"quarenta", u"cinquenta",
    u"sessenta", u"setenta", u"oitenta",  u"noventa"};
// Roots without an ending, because these hundreds agree in gender: "duzent" becomes "duzentos" or
// "duzentas". Five hundred is at index 3. One hundred is not in the list.
inline constexpr std::u16string_view SpellNumber_Hundreds_Root_Pt[] = {
    u"duzent",   u"trezent",  u"quatrocent", u"quinhent",
    u"seiscent", u"setecent", u"oitocent",   u"novecent"};
// 16, 17 and 19 have their Brazilian spelling; European Portuguese writes "dezasseis", "dezassete"
// and "dezanove".
inline constexpr std::u16string_view SpellNumber_Teens_PtBr[] = {
    u"dez",    u"onze",      u"doze",      u"treze",   u"catorze",
    u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
inline constexpr std::u16string_view SpellNumber_Digits_Pt[] = {
    u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove"};
// Only one and two have a feminine form. From three on the general list applies, and index 2 would
// lie past the end of this one.
inline constexpr std::u16string_view SpellNumber_Digits_Fem_Pt[] = {u"uma", u"duas"};
// Roots that take an ending for singular or plural: "bil" becomes "bilhão" or "bilhões". The "mil"
// here is the root of "milhão", not the word for a thousand.
inline constexpr std::u16string_view SpellNumber_Large_Root_Pt[] = {u"mil", u"bil", u"tril",
                                                                    u"quatril", u"quintil"};
inline constexpr std::u16string_view Currency_1_Pt[] = {u"", u"dólar", u"euro", u"rublo", u"real"};
inline constexpr std::u16string_view Currency_Pt[] = {u"", u"dólares", u"euro", u"rublos",
                                                      u"reais"};
inline constexpr std::u16string_view Currency_Small_1_Pt[] = {u"", u"cent", u"cêntimo", u"copeque",
                                                              u"centavo"};
// Shares its index with the singular list: index 4 is "centavo" there and "centavos" here.
inline constexpr std::u16string_view Currency_Small_Pt[] = {u"", u"cents", u"cêntimos", u"copeques",
                                                            u"centavos"};

// Russian. The large numbers start at a thousand. A noun is a root and an ending: "_1" after one,
// "_234" after two to four, the plain list after any other number.

inline constexpr std::u16string_view SpellNumber_Tens_Ru[] = {
    u"двадцать",   u"тридцать",  u"сорок",       u"пятьдесят",
    u"шестьдесят", u"семьдесят", u"восемьдесят", u"девяносто"};
// Whole words that need no ending, and unlike the Portuguese list they start at one hundred, so
// five hundred is at index 4.
inline constexpr std::u16string_view SpellNumber_Hundreds_Ru[] = {
    u"сто",      u"двести",  u"триста",    u"четыреста", u"пятьсот",
    u"шестьсот", u"семьсот", u"восемьсот", u"девятьсот"};
inline constexpr std::u16string_view SpellNumber_Teens_Ru[] = {
    u"десять",     u"одиннадцать", u"двенадцать", u"тринадцать",   u"четырнадцать",
    u"пятнадцать", u"шестнадцать", u"семнадцать", u"восемнадцать", u"девятнадцать"};
inline constexpr std::u16string_view SpellNumber_Digits_Ru[] = {
    u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
// Needed before feminine nouns such as "тысяча" and "копейка": "одна тысяча", "две тысячи". From
// three on there is no separate form.
inline constexpr std::u16string_view SpellNumber_Digits_Fem_Ru[] = {u"одна", u"две"};
// Only one differs in the neuter; two is "два", as in the masculine.
inline constexpr std::u16string_view SpellNumber_Digits_Neu_Ru[] = {u"одно"};
inline constexpr std::u16string_view SpellNumber_Large_Root_Ru[] = {
    u"тысяч", u"миллион", u"миллиард", u"триллион", u"квадриллион", u"квинтиллион"};
// In Russian grammar the last digit picks the form, except for 11 to 14, which take the plain
// list: 21 "тысяча", 22 "тысячи", but 12 "тысяч".
inline constexpr std::u16string_view SpellNumber_Large_1_Ru[] = {u"а", u"", u"", u"", u"", u""};
inline constexpr std::u16string_view SpellNumber_Large_234_Ru[] = {u"и", u"а", u"а",
                                                                   u"а", u"а", u"а"};
// The first entry is empty because "тысяч" is already the complete form after five, while
// "миллион" needs "ов".
inline constexpr std::u16string_view SpellNumber_Large_Ru[] = {u"",   u"ов", u"ов",
                                                               u"ов", u"ов", u"ов"};
// "евро" does not decline, so its endings are empty in all three lists. "рубл" is no word by
// itself and becomes "рубль", "рубля" or "рублей".
inline constexpr std::u16string_view Currency_Root_Ru[] = {u"", u"доллар", u"евро", u"рубл",
                                                           u"реал"};
inline constexpr std::u16string_view Currency_1_Ru[] = {u"", u"", u"", u"ь", u""};
inline constexpr std::u16string_view Currency_234_Ru[] = {u"", u"а", u"", u"я", u"а"};
inline constexpr std::u16string_view Currency_Ru[] = {u"", u"ов", u"", u"ей", u"ов"};
// "копе" is cut this short because the "й" of "копейка" and "копейки" is missing from "копеек".
inline constexpr std::u16string_view Currency_Small_Root_Ru[] = {u"", u"цент", u"евроцент", u"копе",
                                                                 u"сентаво"};
inline constexpr std::u16string_view Currency_Small_1_Ru[] = {u"", u"", u"", u"йка", u""};
inline constexpr std::u16string_view Currency_Small_234_Ru[] = {u"", u"а", u"а", u"йки", u""};
inline constexpr std::u16string_view Currency_Small_Ru[] = {u"", u"ов", u"ов", u"ек", u""};

}  // namespace quillmark
