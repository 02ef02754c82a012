/*
 * Checks how objects save, load and copy themselves through one DefineProperties method. The filer
 * passed to it decides the direction, so the same list of names serves SaveProperties,
 * LoadProperties, SetProperty and Assign. Child items are stored under their class name and
 * created again through the class registry, which is why the fixture registers TLeaf before a test
 * and removes it afterwards.
 */
#include <gmock/gmock.h>

#include "quillmark/platform/runtime/collection.h"
#include "quillmark/platform/runtime/component.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/filer.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

// The default passed for a property must match the initial value of its member. If they differed,
// a fresh node would save properties it never changed, or a changed one would drop a value.
struct TNode : TCollectionItem {
  void DefineProperties(TFiler& filer) override {
    // Id is left out while copying, so Assign keeps the identity of the target.
    if (!filer.IsCopying()) filer.Property("Id", Id, 0);
    filer.Property("Small", Small, 1);
    filer.Property("Ratio", Ratio, 0);
    filer.Enumeration("Type", Type, varEmpty, varString);
    filer.Color("Color", Color, 0xFF000000);
    filer.Property("Value", Value);
    filer.Property("Lines", Lines);
    filer.Group("Font", [&](TFiler& font) { font.Property("Name", FontName); });
    filer.Property("Children", Children);
  }

  int Id = 0;
  std::uint8_t Small = 1;
  float Ratio = 0;
  TVarType Type = varEmpty;
  std::uint32_t Color = 0xFF000000;
  Variant Value;
  TStringList Lines;
  TKXUnicodeString FontName;
  TOwnedCollection<TNode> Children{this};
};

/// Has something that only its own `Assign` copies.
struct TLeaf : TNode {
  void Assign(const TPersistent& source) override {
    // The base call comes first because it throws when the classes differ, as a TNode given a
    // TLeaf shows below; the cast relies on the source being a TLeaf.
    TNode::Assign(source);
    Unlisted = static_cast<const TLeaf&>(source).Unlisted;
  }
  int Unlisted = 0;
};

class Persistent : public testing::Test {
 protected:
  Persistent() {
    RegisterClass<TLeaf>();
    filled_.Id = 7;
    filled_.Ratio = 0.1F;
    filled_.Color = 0x80112233;
    filled_.Value = Null;
    filled_.Lines = {u"a", u""};
    filled_.FontName = u"Serif";
    filled_.Children.Add<TLeaf>().Small = 9;
  }
  ~Persistent() override { UnRegisterClass<TLeaf>(); }

  TNode filled_;
  TNode node_;
};

TEST_F(Persistent, StoresWhatDiffersFromTheDefaults) {
  // Color splits into two entries: 0x80112233 gives #112233 and an opacity of 0x80. Small is
  // absent at the top because it still has its default of 1.
  const TProperties expected = {
      {"Id", {7}},
      {"Ratio", {0.1}},
      {"Color", {u"#112233"}},
      {"ColorOpacity", {0x80}},
      {"Value", {Null}},
      {"Lines", {u"a", u""}},
      {"Font", {}, {{"Name", {u"Serif"}}}},
      {"Children", {}, {{"TLeaf", {}, {{"Small", {9}}}}}},
  };
  EXPECT_EQ(SaveProperties(node_), TProperties());
  EXPECT_EQ(SaveProperties(filled_), expected);
  LoadProperties(node_, expected);
  EXPECT_EQ(SaveProperties(node_), expected);
  EXPECT_EQ(node_.Children[0].Collection()->Owner(), &node_);
}

TEST_F(Persistent, RestoringOverwritesEverything) {
  // SaveAllProperties writes defaults too. SaveProperties would give an empty list for this node,
  // and loading that would change nothing.
  LoadProperties(filled_, SaveAllProperties(node_));
  EXPECT_EQ(SaveProperties(filled_), TProperties());
}

TEST_F(Persistent, AssignOverwritesAllButIdentity) {
  filled_.Assign(node_);
  EXPECT_EQ(SaveProperties(filled_), (TProperties{{"Id", {7}}}));
  EXPECT_THROW(filled_.Assign(TLeaf()), EConvertError);
}

TEST_F(Persistent, SetsByName) {
  SetProperty(node_, "ratio", 3);
  EXPECT_EQ(node_.Ratio, 3);
  // The value does not fit a signed 32-bit integer, hence the LL.
  SetProperty(node_, "Color", 0x80112233LL);
  EXPECT_EQ(node_.Color, 0x80112233);
  SetProperty(node_, "Color", u"none");
  EXPECT_EQ(node_.Color, 0U);
}

TEST_F(Persistent, RefusesWhatDoesNotFit) {
  // TComponent is registered, so its name is found, but it is not a TNode and must still be
  // refused as a child. TMissing fails earlier, at the lookup.
  RegisterClass<TComponent>();
  const TProperty kBad[] = {
      {"Unknown", {1}},
      {"Id", {u"1"}},
      {"Id", {}},
      {"Small", {256}},
      {"Ratio", {1e300}},
      {"Type", {8}},
      {"Color", {u"#12345G"}},
      {"ColorOpacity", {-1}},
      {"Lines", {1}},
      {"Font", {}, {{"Size", {1}}}},
      {"Children", {1}},
      {"Children", {}, {{"TMissing"}}},
      {"Children", {}, {{"TComponent"}}},
  };
  for (const TProperty& property : kBad) {
    EXPECT_THROW(LoadProperties(node_, {property}), EReadError) << property.Name;
  }
  UnRegisterClass<TComponent>();
}

TEST_F(Persistent, ACollectionCopiesFromItselfAndFromWithin) {
  TOwnedCollection<TNode>& inner = node_.Children.Add().Children;
  inner.Add();
  inner.Add<TLeaf>().Unlisted = 5;
  // Assigning to itself must leave the items in place, since inner is used again on the next line.
  node_.Children.Assign(node_.Children);
  // The source lives inside an item that this call replaces, so the copies must be complete before
  // the old items go. After it, inner no longer refers to a living collection.
  node_.Children.Assign(inner);
  ASSERT_EQ(node_.Children.Count(), 2);
  EXPECT_EQ(dynamic_cast<TLeaf&>(node_.Children[1]).Unlisted, 5);
  EXPECT_EQ(node_.Children[1].Index(), 1);
}

TEST_F(Persistent, AFailedCopyLeavesACollectionAsItWas) {
  node_.Children.Add().Id = 3;
  // Copying creates items by class name, so without TLeaf in the registry it fails before the old
  // items are touched.
  UnRegisterClass<TLeaf>();
  EXPECT_THROW(node_.Children.Assign(filled_.Children), EReadError);
  EXPECT_EQ(node_.Children[0].Id, 3);
}

TEST(ComponentRef, BecomesNullWithItsComponent) {
  auto component = std::make_unique<TComponent>();
  const TComponentRef<TComponent> reference = component.get();
  EXPECT_EQ(reference.Get(), component.get());
  component.reset();
  EXPECT_EQ(reference.Get(), nullptr);
}

}  // namespace
}  // namespace quillmark
