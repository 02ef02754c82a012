/*
 * Saves and loads objects through one and the same definition routine, which names each property
 * and passes the member to exchange. When saving, the filer collects properties in `saved_`; when
 * loading, it looks them up by name in `source_` and overwrites the members it finds. Nested
 * objects, groups and collection items each get a filer of their own through `Save` and `Load`,
 * with the same purpose. The exchange methods return whether a value was loaded, and malformed
 * data throws `EReadError`.
 */
#include "quillmark/platform/runtime/filer.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "quillmark/platform/runtime/collection.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr int kAlphaShift = 24;
constexpr std::uint32_t kOpaqueAlpha = 0xFF;
constexpr std::uint32_t kRgbMask = 0xFFFFFF;
constexpr std::u16string_view kNoColorText = u"none";

// The function holds a reference, so it must not outlive the object.
std::function<void(TFiler&)> ListOf(TPersistent& object) {
  return [&object](TFiler& filer) { object.DefineProperties(filer); };
}

/// The double with the float's shortest decimal form, so that 0.1f is stored as 0.1.
double Widen(float value) {
  char text[32];
  double wide = value;
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
  // Near the largest float the shortest decimal can lie just above the float range, so the range
  // is checked before the cast. That test also turns away infinity, and NaN fails it too; these
  // are returned as they are.
  const bool reads_back =
      std::abs(wide) <= std::numeric_limits<float>::max() && static_cast<float>(wide) == value;
  return reads_back ? wide : value;
}

Variant ColorText(std::uint32_t color) {
  // Zero means no colour, whereas opaque black is 0xFF000000 and is written as `#000000`. The text
  // leaves the alpha out; `Color` stores it separately.
  if (color == 0) return kNoColorText;
  return u'#' + KXIntToHexW(color & kRgbMask, 6);
}

std::optional<std::uint32_t> ParseColor(const Variant& value) {
  // An integer is taken as the whole 32-bit value with its alpha. A `varInteger` may be negative,
  // so -1 gives 0xFFFFFFFF; other integer types must fit without wrapping.
  if (value.Type() == varInteger ||
      (value.IsInteger() && std::in_range<std::uint32_t>(value.ToInt64()))) {
    return static_cast<std::uint32_t>(value.ToInt64());
  }
  if (!value.IsString()) return std::nullopt;
  const TKXUnicodeString& text = value.Text();
  if (SameText(text, kNoColorText)) return 0;
  if (text.size() != 7 || text[0] != u'#') return std::nullopt;
  const std::optional<int> rgb = TryStrToInt(u'$' + text.substr(1));
  if (!rgb) return std::nullopt;
  // Text has no alpha and so is opaque: `#FF8000` gives 0xFFFF8000.
  return kOpaqueAlpha << kAlphaShift | static_cast<std::uint32_t>(*rgb);
}

}  // namespace

// Without a source `found_` is empty, so lookups find nothing. This lets the exchange methods run
// their loading half after saving without touching the member.
TFiler::TFiler(const TProperties* source, Purpose purpose)
    : source_(source), found_(source ? source->size() : 0), purpose_(purpose) {}

TProperties TFiler::Save(const std::function<void(TFiler&)>& define, Purpose purpose) {
  TFiler filer(nullptr, purpose);
  define(filer);
  return std::move(filer.saved_);
}

void TFiler::Load(const std::function<void(TFiler&)>& define, const TProperties& properties,
                  Purpose purpose) {
  TFiler filer(&properties, purpose);
  define(filer);
  // Other purposes tolerate names that the definition did not ask for. In a store each must have
  // been looked up, which is why this runs after `define`.
  if (purpose != Purpose::kStore) return;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (!filer.found_[i]) throw EReadError("Unknown property " + properties[i].Name);
  }
}

void TFiler::ThrowInvalidValue(std::string_view name) {
  throw EReadError("Invalid value for property " + std::string(name));
}

bool TFiler::ShouldSave(bool differs) const {
  // A store leaves out values that equal their defaults; for other purposes everything is written.
  return !IsLoading() && (differs || purpose_ != Purpose::kStore);
}

TProperty& TFiler::Add(std::string_view name) {
  return saved_.emplace_back(TProperty{.Name = std::string(name)});
}

const TProperty* TFiler::Find(std::string_view name) {
  const TProperty* last = nullptr;
  for (std::size_t i = 0; i < found_.size(); ++i) {
    if (!SameAsciiText((*source_)[i].Name, name)) continue;
    // Duplicates are all marked as known, and the last one wins.
    found_[i] = true;
    last = &(*source_)[i];
  }
  return last;
}

const Variant* TFiler::FindValue(std::string_view name, bool (Variant::*is_valid)() const) {
  const TProperty* property = Find(name);
  if (!property) return nullptr;
  // A simple property has exactly one value and no children. A null `is_valid` accepts a value of
  // any type.
  if (property->Values.size() != 1 || !property->Children.empty()) ThrowInvalidValue(name);
  const Variant& value = property->Values.front();
  if (is_valid && !(value.*is_valid)()) ThrowInvalidValue(name);
  return &value;
}

const TProperties* TFiler::FindChildren(std::string_view name) {
  const TProperty* property = Find(name);
  if (property && !property->Values.empty()) ThrowInvalidValue(name);
  return property ? &property->Children : nullptr;
}

bool TFiler::Exchange(std::string_view name, bool& member, bool stored) {
  if (ShouldSave(stored)) Add(name).Values.emplace_back(member);
  const Variant* value = FindValue(name, &Variant::IsBoolean);
  if (value) member = value->ToBoolean();
  return value != nullptr;
}

bool TFiler::Exchange(std::string_view name, std::int64_t& member, bool stored) {
  if (ShouldSave(stored)) Add(name).Values.push_back(Variant::FromInteger(member));
  const Variant* value = FindValue(name, &Variant::IsInteger);
  if (value) member = value->ToInt64();
  return value != nullptr;
}

bool TFiler::Exchange(std::string_view name, float& member, bool stored) {
  // Saving writes the widened value. When loading, `wide` merely receives the result, and `member`
  // changes only after the range check below.
  double wide = ShouldSave(stored) ? Widen(member) : member;
  if (!Exchange(name, wide, stored)) return false;
  // A finite double beyond the float range is refused, while infinities and NaN pass through.
  if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) {
    ThrowInvalidValue(name);
  }
  member = static_cast<float>(wide);
  return true;
}

bool TFiler::Exchange(std::string_view name, double& member, bool stored) {
  if (ShouldSave(stored)) Add(name).Values.emplace_back(member);
  const Variant* value = FindValue(name, &Variant::IsNumber);
  if (value) member = value->ToDouble();
  return value != nullptr;
}

bool TFiler::Property(std::string_view name, TKXUnicodeString& member,
                      std::u16string_view default_value) {
  if (ShouldSave(member != default_value)) Add(name).Values.emplace_back(member);
  const Variant* value = FindValue(name, &Variant::IsString);
  if (value) member = value->Text();
  return value != nullptr;
}

bool TFiler::Property(std::string_view name, Variant& member, const Variant& default_value) {
  if (ShouldSave(member != default_value)) Add(name).Values.push_back(member);
  const Variant* value = FindValue(name, nullptr);
  if (value) member = *value;
  return value != nullptr;
}

bool TFiler::Property(std::string_view name, TStringList& member) {
  if (ShouldSave(!member.IsEmpty())) Add(name).Values.assign(member.begin(), member.end());
  // `FindValue` would insist on exactly one value, but a list may have any number, including none.
  const TProperty* property = Find(name);
  if (!property) return false;
  if (!property->Children.empty()) ThrowInvalidValue(name);
  // Lines are gathered apart, so an invalid one throws before `member` has changed.
  TStringList lines;
  for (const Variant& line : property->Values) {
    if (!line.IsString()) ThrowInvalidValue(name);
    lines.Add(line.Text());
  }
  member = std::move(lines);
  return true;
}

bool TFiler::Property(std::string_view name, TCollection& member) {
  if (ShouldSave(!member.IsEmpty())) {
    TProperties& items = Add(name).Children;
    for (int i = 0; i < member.Count(); ++i) {
      TCollectionItem& item = member.ItemAt(i);
      // The item's class name serves as the property name, from which loading creates the item
      // again. The nested `Save` fills its own filer, so `items` stays valid meanwhile.
      items.push_back({.Name = item.ClassName(), .Children = Save(ListOf(item), purpose_)});
    }
  }
  const TProperties* items = FindChildren(name);
  if (!items) return false;
  // Stored items replace the present ones; a collection that is not in the source keeps what it
  // has.
  member.Clear();
  for (const TProperty& item : *items) {
    if (!item.Values.empty()) ThrowInvalidValue(name);
    Load(ListOf(member.AddByClassName(item.Name)), item.Children, purpose_);
  }
  return true;
}

bool TFiler::Object(std::string_view name, TPersistent& member) {
  if (IsLoading()) return Group(name, ListOf(member));
  // The entry is added even when the object has nothing to save, unlike in `Group`, which drops an
  // empty one.
  Add(name).Children = Save(ListOf(member), purpose_);
  return false;
}

bool TFiler::Group(std::string_view name, const std::function<void(TFiler&)>& define) {
  if (!IsLoading()) {
    TProperties children = Save(define, purpose_);
    if (!children.empty()) Add(name).Children = std::move(children);
  }
  const TProperties* children = FindChildren(name);
  if (children) Load(define, *children, purpose_);
  return children != nullptr;
}

bool TFiler::Color(std::string_view name, std::uint32_t& member, std::uint32_t default_value,
                   std::string_view opacity_name) {
  if (ShouldSave(member != default_value)) Add(name).Values.push_back(ColorText(member));
  const Variant* value = FindValue(name, nullptr);
  if (value) {
    const std::optional<std::uint32_t> color = ParseColor(*value);
    if (!color) ThrowInvalidValue(name);
    member = *color;
  }

  // Taken after the colour has been loaded, so if no opacity is stored, a colour from text stays
  // opaque and one from an integer keeps its own alpha.
  auto alpha = static_cast<std::uint8_t>(member >> kAlphaShift);
  const bool translucent = member != 0 && alpha != kOpaqueAlpha;
  // Opacity is saved only for a translucent colour, but on loading it is looked up in any case,
  // which also marks the name as known.
  if (!IsLoading() && !translucent) return false;
  const std::string usual_name = std::string(name) + "Opacity";
  if (!AlwaysStored(opacity_name.empty() ? usual_name : opacity_name, alpha))
    return value != nullptr;
  // Swaps the alpha alone: 0xFFFF0000 with an alpha of 0x80 becomes 0x80FF0000. No colour stays 0,
  // whatever opacity was read.
  if (member != 0) member = std::uint32_t{alpha} << kAlphaShift | (member & kRgbMask);
  return true;
}

}  // namespace quillmark
