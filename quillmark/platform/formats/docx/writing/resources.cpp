/*
 * Collects pictures and link targets, and hands out the same number when an equal one comes again.
 * Numbers are positions in the deques plus one, so entries must never be removed or reordered.
 */
#include "quillmark/platform/formats/docx/writing/resources.h"

namespace quillmark {
namespace {

/// Word processors take a file with a malformed address for damaged.
TKXUnicodeString ToUri(std::u16string_view target) {
  constexpr std::u16string_view kNotInUris = u" \"<>\\^`{|}";
  TKXUnicodeString uri;
  for (const char16_t c : Trim(target)) {
    // A space becomes %20. A percent sign is kept, so an address that is already escaped is not
    // escaped twice.
    if (kNotInUris.find(c) == std::u16string_view::npos) {
      uri += c;
    } else {
      uri += u'%' + KXIntToHexW(c, 2);
    }
  }
  return uri;
}

}  // namespace

int TDocXResources::AddPicture(const TKXGraphicFM& picture) {
  const std::string_view bytes = picture.Bytes();
  const auto known = pictures_by_address_.find(bytes.data());
  if (known != pictures_by_address_.end()) return known->second;

  const auto [entry, is_new] =
      pictures_by_bytes_.try_emplace(bytes, static_cast<int>(pictures_.size()) + 1);
  if (is_new) {
    pictures_.push_back(picture);
    // Only a kept picture's address is remembered. Both maps point into its bytes, which the copy
    // in the deque must share.
    pictures_by_address_.emplace(bytes.data(), entry->second);
  }
  return entry->second;
}

int TDocXResources::AddLink(std::u16string_view target) {
  TKXUnicodeString uri = ToUri(target);
  if (const auto known = link_numbers_.find(uri); known != link_numbers_.end()) {
    return known->second;
  }
  // The map's key views the string in the deque, whose elements stay in place as it grows.
  const std::u16string_view kept = links_.emplace_back(std::move(uri));
  return link_numbers_[kept] = static_cast<int>(links_.size());
}

std::string TDocXResources::PictureName(int number) const {
  return "img" + std::to_string(number) + '.' + std::string(pictures_[number - 1].Extension());
}

}  // namespace quillmark
