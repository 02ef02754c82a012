/*
 * Turns the text of a color into an opaque color value. A leading "#" sends the rest to the
 * hexadecimal reader; other text is looked up by binary search in a constant table of names. Both
 * paths report text they can't read as an empty optional, so the caller decides what a bad color
 * means. Nothing here changes after compilation, and the lookups share no other state.
 */
#include "quillmark/engine/formatting/color_names.h"

#include <algorithm>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// One table row. Name must be in lower case, because the search key is lowered and then compared
// exactly. Rgb is 0xRRGGBB without alpha, which is added when a row is found.
struct TNamedColor {
  std::u16string_view Name;
  std::uint32_t Rgb;
};

// The values are those of CSS, except for blanchedalmond, ivory, peachpuff and tomato. Templates
// rely on these four as they are.
constexpr TNamedColor kNamedColors[] = {
    {u"aliceblue", 0xF0F8FF},
    {u"antiquewhite", 0xFAEBD7},
    {u"aqua", 0x00FFFF},
    {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF},
    {u"beige", 0xF5F5DC},
    {u"bisque", 0xFFE4C4},
    {u"black", 0x000000},
    {u"blanchedalmond", 0xFFFFCD},
    {u"blue", 0x0000FF},
    {u"blueviolet", 0x8A2BE2},
    {u"brown", 0xA52A2A},
    {u"burlywood", 0xDEB887},
    {u"cadetblue", 0x5F9EA0},
    {u"chartreuse", 0x7FFF00},
    {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50},
    {u"cornflowerblue", 0x6495ED},
    {u"cornsilk", 0xFFF8DC},
    {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF},
    {u"darkblue", 0x00008B},
    {u"darkcyan", 0x008B8B},
    {u"darkgoldenrod", 0xB8860B},
    {u"darkgray", 0xA9A9A9},
    {u"darkgreen", 0x006400},
    {u"darkkhaki", 0xBDB76B},
    {u"darkmagenta", 0x8B008B},
    {u"darkolivegreen", 0x556B2F},
    {u"darkorange", 0xFF8C00},
    {u"darkorchid", 0x9932CC},
    {u"darkred", 0x8B0000},
    {u"darksalmon", 0xE9967A},
    {u"darkseagreen", 0x8FBC8F},
    {u"darkslateblue", 0x483D8B},
    {u"darkslategray", 0x2F4F4F},
    {u"darkturquoise", 0x00CED1},
    {u"darkviolet", 0x9400D3},
    {u"deeppink", 0xFF1493},
    {u"deepskyblue", 0x00BFFF},
    {u"dimgray", 0x696969},
    {u"dodgerblue", 0x1E90FF},
    {u"firebrick", 0xB22222},
    {u"floralwhite", 0xFFFAF0},
    {u"forestgreen", 0x228B22},
    {u"fuchsia", 0xFF00FF},
    {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xF8F8FF},
    {u"gold", 0xFFD700},
    {u"goldenrod", 0xDAA520},
    {u"gray", 0x808080},
    {u"green", 0x008000},
    {u"greenyellow", 0xADFF2F},
    {u"honeydew", 0xF0FFF0},
    {u"hotpink", 0xFF69B4},
    {u"indianred", 0xCD5C5C},
    {u"indigo", 0x4B0082},
    {u"ivory", 0xFFF0F0},
    {u"khaki", 0xF0E68C},
    {u"lavender", 0xE6E6FA},
    {u"lavenderblush", 0xFFF0F5},
    {u"lawngreen", 0x7CFC00},
    {u"lemonchiffon", 0xFFFACD},
    {u"lightblue", 0xADD8E6},
    {u"lightcoral", 0xF08080},
    {u"lightcyan", 0xE0FFFF},
    {u"lightgoldenrodyellow", 0xFAFAD2},
    {u"lightgreen", 0x90EE90},
    {u"lightgrey", 0xD3D3D3},
    {u"lightpink", 0xFFB6C1},
    {u"lightsalmon", 0xFFA07A},
    {u"lightseagreen", 0x20B2AA},
    {u"lightskyblue", 0x87CEFA},
    {u"lightslategray", 0x778899},
    {u"lightsteelblue", 0xB0C4DE},
    {u"lightyellow", 0xFFFFE0},
    {u"lime", 0x00FF00},
    {u"limegreen", 0x32CD32},
    {u"linen", 0xFAF0E6},
    {u"magenta", 0xFF00FF},
    {u"maroon", 0x800000},
    {u"mediumaquamarine", 0x66CDAA},
    {u"mediumblue", 0x0000CD},
    {u"mediumorchid", 0xBA55D3},
    {u"mediumpurple", 0x9370DB},
    {u"mediumseagreen", 0x3CB371},
    {u"mediumslateblue", 0x7B68EE},
    {u"mediumspringgreen", 0x00FA9A},
    {u"mediumturquoise", 0x48D1CC},
    {u"mediumvioletred", 0xC71585},
    {u"midnightblue", 0x191970},
    {u"mintcream", 0xF5FFFA},
    {u"mistyrose", 0xFFE4E1},
    {u"moccasin", 0xFFE4B5},
    {u"navajowhite", 0xFFDEAD},
    {u"navy", 0x000080},
    {u"oldlace", 0xFDF5E6},
    {u"olive", 0x808000},
    {u"olivedrab", 0x6B8E23},
    {u"orange", 0xFFA500},
    {u"orangered", 0xFF4500},
    {u"orchid", 0xDA70D6},
    {u"palegoldenrod", 0xEEE8AA},
    {u"palegreen", 0x98FB98},
    {u"paleturquoise", 0xAFEEEE},
    {u"palevioletred", 0xDB7093},
    {u"papayawhip", 0xFFEFD5},
    {u"peachpuff", 0xFFDBBD},
    {u"peru", 0xCD853F},
    {u"pink", 0xFFC0CB},
    {u"plum", 0xDDA0DD},
    {u"powderblue", 0xB0E0E6},
    {u"purple", 0x800080},
    {u"red", 0xFF0000},
    {u"rosybrown", 0xBC8F8F},
    {u"royalblue", 0x4169E1},
    {u"saddlebrown", 0x8B4513},
    {u"salmon", 0xFA8072},
    {u"sandybrown", 0xF4A460},
    {u"seagreen", 0x2E8B57},
    {u"seashell", 0xFFF5EE},
    {u"sienna", 0xA0522D},
    {u"silver", 0xC0C0C0},
    {u"skyblue", 0x87CEEB},
    {u"slateblue", 0x6A5ACD},
    {u"slategray", 0x708090},
    {u"snow", 0xFFFAFA},
    {u"springgreen", 0x00FF7F},
    {u"steelblue", 0x4682B4},
    {u"tan", 0xD2B48C},
    {u"teal", 0x008080},
    {u"thistle", 0xD8BFD8},
    {u"tomato", 0xFD6347},
    {u"turquoise", 0x40E0D0},
    {u"violet", 0xEE82EE},
    {u"wheat", 0xF5DEB3},
    {u"white", 0xFFFFFF},
    {u"whitesmoke", 0xF5F5F5},
    {u"yellow", 0xFFFF00},
    {u"yellowgreen", 0x9ACD32},
};
// The binary search needs the rows in ascending order of name, so a row put in the wrong place
// stops the build. The check doesn't cover letter case: a name with a capital could pass it and
// still never be found.
static_assert(std::ranges::is_sorted(kNamedColors, {}, &TNamedColor::Name));

// Lowers the name once and then compares it as it stands. Blanks are not trimmed, so " red" finds
// nothing.
std::optional<TAlphaColor> ColorFromName(std::u16string_view name) {
  const TKXUnicodeString key = KXLowerCaseW(name);
  // Gives the first row whose name is not less than the key, which is not yet a match: "tea" lands
  // on "teal".
  const auto* found = std::ranges::lower_bound(kNamedColors, key, {}, &TNamedColor::Name);
  // The end has to be tested first, since a key such as "zinc" sorts after the last row and leaves
  // nothing to read. The comparison of names then rejects near hits such as "tea".
  if (found == std::end(kNamedColors) || found->Name != key) return std::nullopt;
  return WithAlpha(found->Rgb, 0xFF);
}

// Reads what follows the "#". For "FF8000" the text to convert is "$FF8000", which gives 16744448,
// or 0xFF8000.
std::optional<TAlphaColor> ColorFromHexDigits(std::u16string_view digits) {
  // Short forms such as "FFF" are refused here, as is the empty rest of a lone "#". Six digits
  // reach 0xFFFFFF at most, so the value fits a signed 32-bit integer.
  if (digits.size() != 6) return std::nullopt;
  // The "$" prefix marks the number as hexadecimal for the conversion; without it "102030" would
  // be read as decimal.
  const std::optional<std::int32_t> rgb = TryStrToInt(TKXUnicodeString(u"$").append(digits));
  if (!rgb) return std::nullopt;
  return WithAlpha(static_cast<TAlphaColor>(*rgb), 0xFF);
}

}  // namespace

// Empty text has no "#" and goes to the name lookup, where it equals no row and gives an empty
// optional.
std::optional<TAlphaColor> StringToColor(std::u16string_view text) {
  return text.starts_with(u'#') ? ColorFromHexDigits(text.substr(1)) : ColorFromName(text);
}

}  // namespace quillmark
