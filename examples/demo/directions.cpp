// Paragraphs in Arabic and Hebrew, which run from right to left, beside English ones.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {

void BuildDirections(TCustomKanthex& document) {
  constexpr TParaInfo kRightToLeft{.SpaceAfter = 6, .Direction = kxpdRightToLeft};
  TCustomKXData& page = document.KXData();
  AddTitle(page, u"Right to left", u"Each paragraph starts where its language starts a line.");
  AddText(page, u"Arabic", kHeadingFont, kSection);
  AddText(page, u"شكرا لطلبك. ستصلك الشحنة خلال ثلاثة أيام.", kBodyFont, kRightToLeft);
  AddText(page, u"الفاتورة 1134 بتاريخ 5 يناير 2026، والمبلغ 719.65 دولارا.", kBodyFont,
          kRightToLeft);
  AddText(page, u"مع أطيب التحيات", kStrongFont,
          {.Alignment = kxaRight, .SpaceAfter = 6, .Direction = kxpdRightToLeft});
  AddText(page, u"Hebrew", kHeadingFont, kSection);
  // This one states no direction: its first letter gives it.
  AddText(page, u"תודה על ההזמנה. המשלוח יגיע תוך שלושה ימים.", kBodyFont, {.SpaceAfter = 6});
  AddText(page, u"Mixed", kHeadingFont, kSection);
  AddText(page, u"Alder & Finch קלוי טרי (Medium Roast) כל שבוע.", kBodyFont, kRightToLeft);
  AddText(page, u"The word שלום means peace, and سلام too.", kBodyFont, {.SpaceAfter = 6});
}

}  // namespace quillmark::examples
