/*
 * Changes the properties of eight visualizer kinds and checks that the values survive the native
 * format, copying and unit conversion. No kind's fields are listed here for the changes: an item
 * is saved to a property list, ChangeAll alters the list, LoadProperties puts it back, and lists
 * are compared. SaveAllProperties gives the full list and SaveProperties what an item would store,
 * so the two are equal once nothing is left at its default.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "quillmark/engine/model/report_table.h"
#include "quillmark/engine/visualizers/visualizers.h"
#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark {
namespace {

std::string Names(const TProperties& properties) {
  std::string names;
  for (const TProperty& property : properties) names += property.Name + ' ';
  return names;
}

// Gives every property another value than it has. Colors become translucent.
void ChangeAll(TProperties& properties, int& serial) {
  for (TProperty& property : properties) {
    // The serial is passed by reference through the whole tree, so a number given to a child is
    // not given again to its parent or a sibling.
    ChangeAll(property.Children, serial);
    for (Variant& value : property.Values) {
      // The name alone does not make a color: the value must be a string too. With serial 52 such
      // a value becomes 0x40102000 + 52 = 0x40102034, whose top byte 0x40 is the alpha.
      const bool is_color = value.IsString() && property.Name.find("Color") != std::string::npos;
      ++serial;
      if (value.IsBoolean()) {
        value = !value.ToBoolean();
      } else if (value.IsString() && !is_color) {
        value = IntToStr(serial);
      } else {
        value = is_color ? 0x40102000 + serial : serial;
      }
    }
  }
}

template <typename Kind>
class VisualizerStorage : public testing::Test {
 protected:
  static void ChangeEverything(Kind& item) {
    // Adds one conditional item, so that the saved list has its properties to change as well.
    if constexpr (std::is_same_v<Kind, TKXReportColoredShapeVisualizer>) {
      item.ConditionalShapeProperties.Add();
    }
    TProperties properties = SaveAllProperties(item);
    int serial = 51;
    ChangeAll(properties, serial);
    LoadProperties(item, properties);
  }

  static auto& ItemsOf(TKXReportTableItemInfo& table) {
    if constexpr (std::is_same_v<Kind, TKXReportColorChangerItem>) {
      return table.BackgroundColorChangers;
    } else {
      return table.BackgroundVisualizers;
    }
  }
};

using StoredKinds = testing::Types<TKXReportColorChangerItem, TKXReportAreaSizeVisualizer,
                                   TKXReportBarVisualizer, TKXReportColoredShapeVisualizer,
                                   TKXReportShapeRepeaterVisualizer, TKXReportPieVisualizer,
                                   TKXReportGaugeVisualizer, TKXReportSignalStrengthVisualizer>;
TYPED_TEST_SUITE(VisualizerStorage, StoredKinds);

TYPED_TEST(VisualizerStorage, StoresNoDefaults) {
  // A new item of a kind derived from the custom shape visualizer stores its shape properties too.
  // Names puts a space after each name, hence the space at the end of the expected strings.
  const bool has_shape = std::derived_from<TypeParam, TKXReportCustomShapeVisualizer>;
  EXPECT_EQ(Names(SaveProperties(TypeParam())), has_shape ? "IDProp ShapeProperties " : "IDProp ");
}

TYPED_TEST(VisualizerStorage, SurvivesTheNativeFormatAndCopyingWithNothingAtItsDefault) {
  TKanthexKXData document;
  auto& table = document.AddItem(std::make_unique<TKXReportTableItemInfo>(1, 1));
  auto& items = this->ItemsOf(table);
  this->ChangeEverything(items.template Add<TypeParam>());
  const TProperties all = SaveAllProperties(items);
  // Stops the test here on a mismatch, because a property still at its default would look intact
  // after loading even if it had been lost on the way.
  ASSERT_EQ(SaveProperties(items), all);

  TKXMemoryStream stream;
  WriteKXF(document, stream);
  TKanthexKXData loaded;
  ReadKXF(stream.Bytes(), loaded);
  auto& loaded_table = dynamic_cast<TKXReportTableItemInfo&>(loaded.GetItem(0));
  EXPECT_EQ(SaveAllProperties(this->ItemsOf(loaded_table)), all);

  TKXReportTableItemInfo copy(table);
  EXPECT_EQ(SaveAllProperties(this->ItemsOf(copy)), all);
}

TEST(VisualizerStorage, NamesTheRepeatersBackgroundInItsOwnWay) {
  TKXReportShapeRepeaterVisualizer repeater;
  repeater.BackgroundAlphaColor = 0x8000FF00;
  EXPECT_EQ(Names(SaveProperties(repeater)),
            "IDProp ShapeProperties BackgroundColorEmpty BackgroundColorOpacity ");
}

template <typename Kind>
std::string ConvertedLengths() {
  Kind item;
  TProperties before = SaveAllProperties(item);
  int serial = 0;
  ChangeAll(before, serial);
  LoadProperties(item, before);
  // Read back from the item, which may write a value in another form than ChangeAll gave it; that
  // difference must not count as a conversion. The change itself matters because a length of 0
  // stays 0 in every unit and would go unnoticed.
  before = SaveAllProperties(item);
  item.ConvertToDifferentUnits(TKXStyle(), kxsuPixels, kxsuTwips);

  TProperties changed = SaveAllProperties(item);
  // Drops each property that has an equal anywhere in the earlier list. The names that remain keep
  // their saved order, which the expected strings below depend on.
  std::erase_if(changed, [&](const TProperty& now) { return std::ranges::count(before, now) > 0; });
  return Names(changed);
}

TEST(VisualizerUnits, ConvertsTheLengthsAndNothingElse) {
  const std::string margins = "VMargin HMargin ";
  EXPECT_EQ(ConvertedLengths<TKXReportAreaSizeVisualizer>(), margins + "MinSize MaxSize ");
  EXPECT_EQ(ConvertedLengths<TKXReportBarVisualizer>(), margins + "MaxWidth MaxLength ");
  EXPECT_EQ(ConvertedLengths<TKXReportColoredShapeVisualizer>(), margins + "MaxSize ");
  EXPECT_EQ(ConvertedLengths<TKXReportShapeRepeaterVisualizer>(),
            margins + "Spacing Padding MaxShapeSize ");
  EXPECT_EQ(ConvertedLengths<TKXReportPieVisualizer>(), margins + "LineWidth Gap MaxSize ");
  EXPECT_EQ(ConvertedLengths<TKXReportGaugeVisualizer>(), margins + "MaxSize ");
  EXPECT_EQ(ConvertedLengths<TKXReportSignalStrengthVisualizer>(), margins + "Spacing MaxSize ");
}

}  // namespace
}  // namespace quillmark
