#include <gmock/gmock.h>

#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/runtime/filer.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "tests/platform/document/document_outline.h"
#include "tests/support/printers.h"
#include "tests/support/table_checks.h"

namespace quillmark {
namespace {

constexpr std::string_view kSample = R"(KXF 1
settings {
  Units 1
  SingleLine 1
  Page {
    Width 148.5
    HeaderReach 30.5
    LinePitch 6.35
  }
}
styles {
  text 0
  text 1 {
    Bold true
    Color "#1984B1"
  }
  paragraph 0 {
    TabCount 1
    Tab1 {
      Position 720
    }
  }
  paragraph 1 {
    Direction 2
    LineRule 2
    LineHeight 300
  }
  list 0 {
    LevelCount 1
  }
}
content {
  paragraph 0
  item -11 0 {
  }
  text 1 "Søn \"😀\" \\ \n\u0009\uD800" {
    LinkTarget "#top"
  }
  line
  item -12 1 {
    TextStyleNo 1
  }
  page 0
  item -60 0 {
    grid 2 2
    row {
      cell 2 1 {
        LeftBorder {
          Width 0
        }
        paragraph 1
        text 0 "a"
      }
      cell {
      }
    }
    row {
      covered
      cell {
      }
    }
  }
}
)";

TEST(NativeFormat, SavesWhatItLoadedByteForByte) {
  TKanthexKXData document;
  ReadKXF(kSample, document);
  EXPECT_EQ(document.GetTextItem(1).Text, u"Søn \"😀\" \\ \n\t\xD800");
  EXPECT_EQ(document.Style.GetUnits(), kxsuTwips);
  EXPECT_EQ(document.Style.ParaStyles[0].Direction, kxpdFromText);
  EXPECT_EQ(document.Style.ParaStyles[1].Direction, kxpdRightToLeft);
  EXPECT_EQ(document.Style.ParaStyles[0].LineRule, kxlrMultiple);
  EXPECT_EQ(document.Style.ParaStyles[1].LineRule, kxlrExactly);
  EXPECT_EQ(document.Style.ParaStyles[1].LineHeight, 300);
  EXPECT_EQ(document.Style.SingleLine, kxslAsWordProcessors);
  EXPECT_EQ(document.Page.HeaderReach, 30.5);
  EXPECT_EQ(document.Page.TextTop(), 30.5);
  EXPECT_EQ(document.Page.LinePitch, 6.35);
  EXPECT_THAT(TextGrid(*document.GetItem(3).As<TKXTableItemInfo>()),
              testing::ElementsAre("a|", "^|"));
  EXPECT_EQ(NativeBytes(document), kSample);
}

TEST(NativeFormat, RefusesEveryTruncation) {
  for (std::size_t length = 0; length < kSample.size() - 1; ++length) {
    TKanthexKXData document;
    EXPECT_THROW(ReadKXF(kSample.substr(0, length), document), EReadError) << length;
  }
}

TEST(NativeFormat, SaysWhatIsWrongAndWhere) {
  const struct {
    std::string_view good, bad, message;
  } cases[] = {
      {"KXF 1", "KXF 2", "Line 1: The version is not supported"},
      {"Units 1", "Units 7", "Units"},
      {"Units 1", "DocObjects {\nTUnknown\n}", "TUnknown"},
      {"Bold true", "Bald true", "Bald"},
      {"Bold true", "Bold 99999999999", "Line 14: A value is malformed"},
      {"LineRule 2", "LineRule 3", "LineRule"},
      {"SingleLine 1", "SingleLine 2", "SingleLine"},
      {"TabCount 1", "TabCount 2000000000", "TabCount"},
      {"text 1 \"S", "text 2 \"S", "style that does not exist"},
      {"TextStyleNo 1", "TextStyleNo -1", "style that does not exist"},
      {"item -11 0", "item -999 0", "unknown class"},
      {"item -12 1", "item -12 2000000000", "fewer properties"},
      {"item -12 1", "item -12 0", "more than was announced"},
      {"grid 2 2", "grid 2000000000 2", "\"row\" is expected"},
      {"grid 2 2", "grid 2 2000000000", "too many columns"},
      {"cell 2 1", "cell 2 2", "spans"},
      {"cell 2 1", "cell 2147483647 1", "spans"},
      {"cell 2 1", "cell", "spans"},
  };
  for (const auto& [good, bad, message] : cases) {
    std::string bytes(kSample);
    bytes.replace(bytes.find(good), good.size(), bad);
    TKanthexKXData document;
    EXPECT_THAT([&] { ReadKXF(bytes, document); },
                testing::ThrowsMessage<EReadError>(testing::HasSubstr(std::string(message))));
  }
}

TEST(NativeFormat, StoresTheLaterListFormatsAfterTheFirstSix) {
  TKanthexKXData document;
  document.Style.ListStyles.Add({{{kxltUpperRoman, u"%1."}, {kxltHebrew, u"%1.%2"}}});
  const std::string bytes = NativeBytes(document);
  EXPECT_THAT(bytes, testing::HasSubstr("ListType 5\n"));
  EXPECT_THAT(bytes, testing::HasSubstr("ListType 11\n"));

  TKanthexKXData read;
  ReadKXF(bytes, read);
  EXPECT_EQ(read.Style.ListStyles[0], document.Style.ListStyles[0]);
  for (const auto& [good, bad] : {std::pair{"ListType 11", "ListType 25"}}) {
    std::string changed = bytes;
    changed.replace(changed.find(good), std::string_view(good).size(), bad);
    EXPECT_THROW(ReadKXF(changed, read), EReadError) << bad;
  }
}

// Files from before load as they did: their tab stops have no leaders, as in kSample.
TEST(NativeFormat, StoresTabLeadersAsAnOptionalLine) {
  TKanthexKXData document;
  const int para_no = document.Style.ParaStyles.Add(
      {.Tabs = {{720}, {1440, kxtaRight, kxtlDot}, {2160, kxtaLeft, kxtlEqualSign}}});
  document.AddNL(u"a", 0, para_no);
  const std::string bytes = NativeBytes(document);
  EXPECT_THAT(bytes, testing::HasSubstr("Position 720\n    }"));
  EXPECT_THAT(bytes, testing::HasSubstr("Align 2\n      Leader 1\n"));

  TKanthexKXData read;
  ReadKXF(bytes, read);
  EXPECT_EQ(read.Style.ParaStyles[para_no], document.Style.ParaStyles[para_no]);
  std::string changed = bytes;
  changed.replace(changed.find("Leader 1"), 8, "Leader 7");
  EXPECT_THROW(ReadKXF(changed, read), EReadError);
}

TEST(NativeFormat, RefusesBottomlessNesting) {
  const std::string head = "KXF 1\nsettings {\n";
  const std::string body = "}\nstyles {\ntext 0\nparagraph 0\n}\ncontent {\n";
  for (auto [bytes, level] :
       {std::pair{head, "Page {\n"},
        {head + body, "paragraph 0\nitem -60 0 {\ngrid 1 1\nrow {\ncell {\n"}}) {
    for (int i = 0; i < 100'000; ++i) bytes += level;
    TKanthexKXData document;
    EXPECT_THAT([&] { ReadKXF(bytes, document); },
                testing::ThrowsMessage<EReadError>(testing::HasSubstr("nested")));
  }
}

TEST(NativeFormat, StoresARepeatedPictureOnce) {
  const TKXGraphicFM picture = TBitmap(40, 30, kSilver).ToPicture();
  TKanthexKXData document;
  for (int i = 0; i < 3; ++i) document.AddItem(std::make_unique<TKXGraphicItemInfo>(picture));

  TKanthexKXData loaded;
  ReadKXF(NativeBytes(document), loaded);
  const auto bytes_of = [&](int i) {
    return loaded.GetItem(i).As<TKXGraphicItemInfo>()->Image.Bytes();
  };
  EXPECT_EQ(bytes_of(0), picture.Bytes());
  EXPECT_EQ(static_cast<const void*>(bytes_of(2).data()), bytes_of(0).data());
}

struct TNote final : TKXDocObject {
  Variant Value;
  void DefineProperties(TFiler& filer) override { filer.Property("Value", Value); }
};

TEST(NativeFormat, KeepsTheTypeOfEveryValue) {
  RegisterClass<TNote>();
  const TScopeExit unregister([] { UnRegisterClass<TNote>(); });
  const Variant values[] = {{},  Null, true,   -5,       std::int64_t{5},  INT64_MIN,
                            5.0, 0.1,  1e-300, HUGE_VAL, TDateTime{-1.25}, u"5"};
  TKanthexKXData document;
  for (const Variant& value : values) document.DocObjects.Add<TNote>().Value = value;

  TKanthexKXData loaded;
  ReadKXF(NativeBytes(document), loaded);
  for (int i = 0; i < std::ssize(values); ++i) {
    EXPECT_EQ(dynamic_cast<TNote&>(loaded.DocObjects[i]).Value, values[i]);
  }
}

}  // namespace
}  // namespace quillmark
