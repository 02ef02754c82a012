/*
 * Writes names and variants as indented text lines in the syntax that the line reader parses. Each
 * type gets a spelling from which the reader can tell it again, so a value comes back with the
 * type it had. `WriteLine` deepens the indentation when it opens a block and `Close` takes it
 * back, so each `Open` needs its `Close`.
 */
#include "quillmark/platform/document/native/line_writer.h"

#include <charconv>

namespace quillmark {
namespace {

/// The length of what can be written as it is.
std::size_t PlainLength(std::u16string_view text) {
  std::size_t length = 0;
  while (length < text.size()) {
    const char16_t c = text[length];
    // A pair is kept whole, while a lone surrogate has no UTF-8 form and must be escaped. So must
    // control characters, or a line feed would end the line inside a text.
    if (StartsWithSurrogatePair(text.substr(length))) {
      length += 2;
    } else if (c >= u' ' && c != u'"' && c != u'\\' && !IsSurrogate(c)) {
      ++length;
    } else {
      break;
    }
  }
  return length;
}

TKXUnicodeString Escape(char16_t c) {
  if (c == u'"' || c == u'\\') return {u'\\', c};
  return c == u'\n' ? u"\\n" : u"\\u" + KXIntToHexW(c, 4);
}

}  // namespace

void TKXFLineWriter::Line(std::string_view name, std::initializer_list<Variant> values) {
  WriteLine(name, values, false);
}

void TKXFLineWriter::Open(std::string_view name, std::initializer_list<Variant> values) {
  WriteLine(name, values, true);
}

void TKXFLineWriter::Close() {
  // Goes first, so that the brace lines up with the line that opened the block.
  --depth_;
  Line("}");
}

void TKXFLineWriter::Record(std::string_view name, std::initializer_list<Variant> values,
                            const TProperties& properties) {
  WriteRecord(name, values, properties);
}

void TKXFLineWriter::Properties(const TProperties& properties) {
  for (const TProperty& property : properties) {
    WriteRecord(property.Name, property.Values, property.Children);
  }
}

void TKXFLineWriter::WriteLine(std::string_view name, std::span<const Variant> values,
                               bool opens_block) {
  for (int i = 0; i < depth_; ++i) out_ << "  ";
  out_ << name;
  for (const Variant& value : values) {
    out_ << ' ';
    WriteValue(value);
  }
  out_ << (opens_block ? " {\n" : "\n");
  if (opens_block) ++depth_;
}

void TKXFLineWriter::WriteRecord(std::string_view name, std::span<const Variant> values,
                                 const TProperties& properties) {
  WriteLine(name, values, !properties.empty());
  if (properties.empty()) return;
  Properties(properties);
  Close();
}

void TKXFLineWriter::WriteValue(const Variant& value) {
  switch (value.Type()) {
    case varEmpty:
      out_ << "empty";
      break;
    case varNull:
      out_ << "null";
      break;
    case varBoolean:
      out_ << (value.ToBoolean() ? "true" : "false");
      break;
    case varInteger:
      out_ << value.ToInt64();
      break;
    case varInt64:
      // Without the suffix a small 64-bit value would be read back as a 32-bit one.
      out_ << value.ToInt64() << 'L';
      break;
    case varDouble:
      WriteFloat(value.ToDouble());
      break;
    case varDate:
      out_ << '@';
      WriteFloat(value.ToDateTime().Days);
      break;
    case varString:
      WriteText(value.Text());
      break;
  }
}

void TKXFLineWriter::WriteFloat(double value) {
  char buffer[32];
  // Without a precision `to_chars` gives the shortest digits that read back as the same double,
  // which fit in the buffer.
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
  out_ << digits;
  // 3.0 comes out as "3", which would be read as an integer, so it becomes "3.0"; "0.5" and
  // "1e+20" already show what they are.
  if (digits.find_first_not_of("-0123456789") == std::string_view::npos) out_ << ".0";
}

void TKXFLineWriter::WriteText(std::u16string_view text) {
  out_ << '"';
  // For a"b the first round writes a and \" and drops two characters; b is then plain, ends the
  // loop and is written with the closing quote.
  for (std::size_t length = 0; (length = PlainLength(text)) < text.size();) {
    out_ << text.substr(0, length) << Escape(text[length]);
    text.remove_prefix(length + 1);
  }
  out_ << text << '"';
}

}  // namespace quillmark
