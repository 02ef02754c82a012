#pragma once

#include <deque>
#include <unordered_map>

#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

/// The pictures and addresses that a document's body refers to, each once and numbered from 1.
class TDocXResources {
 public:
  /// A relationship's id is one of these and the number.
  static constexpr std::string_view kPictureId = "prId";
  static constexpr std::string_view kLinkId = "link";

  int AddPicture(const TKXGraphicFM& picture);
  int AddLink(std::u16string_view target);

  const std::deque<TKXGraphicFM>& Pictures() const { return pictures_; }
  /// "img1.png"
  std::string PictureName(int number) const;
  /// As valid URIs.
  const std::deque<TKXUnicodeString>& Links() const { return links_; }

 private:
  std::deque<TKXGraphicFM> pictures_;
  std::unordered_map<const char*, int> pictures_by_address_;  // Spares hashing the bytes.
  std::unordered_map<std::string_view, int> pictures_by_bytes_;
  std::deque<TKXUnicodeString> links_;
  std::unordered_map<std::u16string_view, int> link_numbers_;
};

}  // namespace quillmark
