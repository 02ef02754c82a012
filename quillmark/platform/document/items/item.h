#pragma once

#include <memory>
#include <type_traits>

#include "quillmark/platform/document/units.h"
#include "quillmark/platform/runtime/persistent.h"
#include "quillmark/platform/runtime/shared_value.h"

namespace quillmark {

class TKXStyle;

// The style numbers of the items that are not text.
inline constexpr int kxsPicture = -3;
inline constexpr int kxsListMarker = -11;
inline constexpr int kxsTab = -12;
inline constexpr int kxsTable = -60;

/// The five families of items. Applications and the engine derive from the last two.
enum class TKXItemKind : std::uint8_t { kText, kTab, kMarker, kRect, kTable };

/// How an item follows the one before it.
enum TKXItemStart : std::uint8_t { kxisSameAsPrev, kxisParagraph, kxisLineBreak };

struct TKXItemStrings {
  TKXUnicodeString Hint;
  TKXUnicodeString LinkTarget;  ///< An address, or "#" and a bookmark.
  TKXUnicodeString Bookmark;

  bool operator==(const TKXItemStrings&) const = default;
};

/// One piece of a document: a run of text in one style, a tab, a list marker, a picture or a table.
/// A paragraph is a run of items; there is no object for it.
class TCustomKXItemInfo : public TPersistent {
 public:
  /// For text, the number of its style. Otherwise negative, and the same for all of a class.
  int StyleNo;
  /// The paragraph's style. That of its first item counts; edits keep the others equal to it.
  int ParaNo : 24 = 0;
  /// Ask `TCustomKXData::IsParaStart`: some items start a paragraph whatever this says.
  TKXItemStart Start : 2 = kxisParagraph;
  /// Counts on the first item of a paragraph outside tables.
  bool PageBreakBefore : 1 = false;
  /// Stored and exported, but not shown.
  bool Hidden : 1 = false;
  TSharedValue<TKXItemStrings> Strings;

  virtual TKXItemKind Kind() const = 0;

  /// This item as a `T`, or null when it is none.
  template <typename T>
  T* As() {
    return const_cast<T*>(std::as_const(*this).As<T>());
  }
  template <typename T>
  const T* As() const {
    if (Kind() != T::kKind) return nullptr;
    if constexpr (std::is_same_v<T, typename T::Family>) {
      return static_cast<const T*>(this);
    } else {
      return dynamic_cast<const T*>(this);
    }
  }

  /// A copy that keeps everything the native format keeps, and belongs to no document.
  virtual std::unique_ptr<TCustomKXItemInfo> Clone() const = 0;

  /// Converts the item's own lengths, and with `recursive` those of the items inside it.
  virtual void ConvertToDifferentUnits(const TKXStyle& /*style*/, TKXStyleUnits /*old_units*/,
                                       TKXStyleUnits /*new_units*/, bool /*recursive*/) {}

  /// The strings and `Hidden`. The native format stores style and paragraph itself.
  void DefineProperties(TFiler& filer) override;

 protected:
  explicit TCustomKXItemInfo(int style_no) : StyleNo(style_no) {}
  TCustomKXItemInfo(const TCustomKXItemInfo&) = default;
};

}  // namespace quillmark
