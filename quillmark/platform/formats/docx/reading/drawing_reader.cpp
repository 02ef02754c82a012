/*
 * Extracts the pictures and text boxes of a drawing, in both the current markup and the older one
 * built on shapes with `imagedata`. `Search` walks the whole tree and collects them, and `Read`
 * then applies the frame's size, text and placement if there is exactly one picture and no text
 * box. Pictures that cannot be loaded are noted one by one among the omissions; a drawing that
 * yields nothing is noted once by its kind.
 */
#include "quillmark/platform/formats/docx/reading/drawing_reader.h"

#include "quillmark/platform/formats/docx/vocabulary.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark {
namespace {

int EmuAsTwips(TXmlElement element, std::string_view attribute) {
  // Drawings measure in EMU, 635 to a twip, so an inch of 914400 becomes 1440. Missing, unreadable
  // and negative values all give 0.
  const auto twips = ParseDocXLength(element.Attribute(attribute), 1.0 / kEmuPerTwip);
  return std::max(twips.value_or(0), 0);
}

/// A length from a style such as "width:12pt;height:9pt"; 0 when it has none.
int StyleLength(std::string_view style, std::string_view label) {
  const auto trimmed = [](std::string_view text) {
    // For text of blanks alone the search returns `npos`, which `min` turns into the size, so the
    // result is empty instead of an exception.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
  };
  // In "width:12pt;height:9pt" with the label "height:", the first entry does not match and 11
  // characters are removed with its semicolon; the next entry leaves "9pt", which is 180 twips.
  // The label must begin the entry, so a longer name that only contains it does not match.
  while (!style.empty()) {
    const std::string_view entry = trimmed(style.substr(0, style.find(';')));
    if (entry.starts_with(label)) {
      const std::string_view length = trimmed(entry.substr(label.size()));
      // Without a unit it is in the coordinates of a group.
      if (length.empty() || IsDigit(length.back())) return 0;
      return std::max(ParseDocXLength(length).value_or(0), 0);
    }
    // Without another semicolon this removes all that is left, which ends the loop.
    style.remove_prefix(std::min(style.find(';'), style.size() - 1) + 1);
  }
  return 0;
}

/// The model floats a picture only at an edge; any other stands in the line.
TKXVAlign AlignmentOf(TXmlElement frame) {
  // Only the wrappings that let text run beside the picture can make it float.
  if (!frame["wrapSquare"] && !frame["wrapTight"] && !frame["wrapThrough"]) return kxvaBaseline;
  const std::string side = frame["positionH"]["align"].Text();
  if (side == "left") return kxvaLeft;
  return side == "right" ? kxvaRight : kxvaBaseline;
}

void ReadFrame(TXmlElement frame, TKXGraphicItemInfo& item) {
  // Replaces the size that `ReadPicture` took from the shape, as the frame's extent is the room
  // the picture takes in the text.
  item.ImageWidth = EmuAsTwips(frame["extent"], "cx");
  item.ImageHeight = EmuAsTwips(frame["extent"], "cy");
  item.Alt = FromUtf8(frame["docPr"].Attribute("descr"));
  item.VAlign = AlignmentOf(frame);
  item.OuterHSpacing = EmuAsTwips(frame, "distL");
  item.OuterVSpacing = EmuAsTwips(frame, "distT");
}

class TDrawingReader {
 public:
  explicit TDrawingReader(TDocXReadContext& context) : context_(context) {}

  TDocXDrawing Read(TXmlElement drawing) {
    Search(drawing);
    if (result_.Pictures.empty() && result_.TextBoxes.empty() && !has_noted_) {
      // Nothing of it is kept, and the model draws neither charts nor shapes.
      context_.Document.Omissions().Add(kind_);
    }
    const TXmlElement frame = drawing["inline"] ? drawing["inline"] : drawing["anchor"];
    // The frame of a group says nothing of any one picture in it.
    if (frame && result_.Pictures.size() == 1 && result_.TextBoxes.empty()) {
      ReadFrame(frame, *result_.Pictures.front());
    }
    // The result is moved out, so a reader serves for one drawing only.
    return std::move(result_);
  }

 private:
  void Search(TXmlElement parent) {
    context_.ForEachChild(parent, [&](TXmlElement child) {
      // The search does not go into a text box: its pictures belong to its own paragraphs, which
      // the caller reads later.
      if (child.Is("txbxContent")) return result_.TextBoxes.push_back(child);
      if (child.Is("pic")) return ReadPicture(child);
      if (child.Is("chart")) kind_ = kxokCharts;
      if (child.Is("relIds")) kind_ = kxokDiagrams;
      // Looked for from the shape that holds `imagedata`, because the size and the alternative
      // text are attributes of that shape.
      if (child["imagedata"]) ReadOldPicture(child);
      Search(child);
    });
  }

  void ReadPicture(TXmlElement picture) {
    const TXmlElement blip = picture["blipFill"]["blip"];
    // A picture inside the package is preferred to a linked one.
    TKXGraphicItemInfo* item =
        Add(blip.Attribute("embed").empty() ? blip.Attribute("link") : blip.Attribute("embed"));
    if (!item) return;
    const TXmlElement shape = picture["spPr"];
    item->ImageWidth = EmuAsTwips(shape["xfrm"]["ext"], "cx");
    item->ImageHeight = EmuAsTwips(shape["xfrm"]["ext"], "cy");
    item->BackgroundColor = shape["solidFill"]["srgbClr"].Color().value_or(kNoColor);
    // Without a solid line the item keeps its default border. A color that is not given as plain
    // RGB falls back to black.
    if (const TXmlElement line_fill = shape["ln"]["solidFill"]) {
      item->BorderWidth = EmuAsTwips(shape["ln"], "w");
      item->BorderColor = line_fill["srgbClr"].Color().value_or(kBlack);
    }
  }

  void ReadOldPicture(TXmlElement shape) {
    TKXGraphicItemInfo* item = Add(shape["imagedata"].Attribute("id"));
    if (!item) return;
    item->ImageWidth = StyleLength(shape.Attribute("style"), "width:");
    item->ImageHeight = StyleLength(shape.Attribute("style"), "height:");
    item->Alt = FromUtf8(shape.Attribute("alt"));
  }

  // Returns null when the picture cannot be had, after noting why. Otherwise the pointer stays
  // valid while more pictures are added, since the vector holds owners and the item itself does
  // not move.
  TKXGraphicItemInfo* Add(std::string_view relationship_id) {
    TDocXPicture found = context_.Package.Picture(relationship_id);
    if (found.Picture.IsEmpty()) {
      context_.Document.Omissions().Add(found.Omission, 1, FromUtf8(found.Name));
      has_noted_ = true;
      return nullptr;
    }
    return result_.Pictures
        .emplace_back(std::make_unique<TKXGraphicItemInfo>(std::move(found.Picture)))
        .get();
  }

  TDocXReadContext& context_;
  TDocXDrawing result_;
  TKXOmissionKind kind_ = kxokDrawings;  // Of what is left out when nothing is kept.
  bool has_noted_ = false;               // A picture of it is left out, and said so.
};

}  // namespace

TDocXDrawing ReadDocXDrawing(TXmlElement drawing, TDocXReadContext& context) {
  return TDrawingReader(context).Read(drawing);
}

}  // namespace quillmark
