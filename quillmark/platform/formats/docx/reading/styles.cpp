/*
 * Reads the file's styles and its theme fonts, and answers with formats that already hold all they
 * inherit. The constructor only indexes the definitions by id; `Resolve` merges a style with its
 * bases on first demand and keeps the result in `resolved_`. The ids are views into the parsed
 * XML, which therefore has to outlive this object.
 */
#include "quillmark/platform/formats/docx/reading/styles.h"

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// In the order of `TDocXTableRegion`.
constexpr std::string_view kRegionNames[] = {"wholeTable", "band1Vert", "band2Vert",
                                             "band1Horz",  "band2Horz", "firstCol",
                                             "lastCol",    "firstRow",  "lastRow"};

}  // namespace

TDocXStyles::TDocXStyles(TXmlElement styles, TXmlElement theme) {
  const TXmlElement fonts = theme["themeElements"]["fontScheme"];
  theme_ = {fonts["majorFont"]["latin"].Attribute("typeface"),
            fonts["minorFont"]["latin"].Attribute("typeface")};

  for (const TXmlElement defaults : styles["docDefaults"]) {
    defaults_.Apply(TDocXFormat::Read(defaults, theme_));
  }
  for (const TXmlElement style : styles) {
    const std::string_view id = style.Attribute("styleId");
    // Leaving out empty ids lets `Resolve` treat a missing `w:basedOn` as an unknown style, which
    // ends the chain.
    if (id.empty()) continue;
    // For a repeated id the last definition counts.
    definitions_[id] = style;
    if (style.Flag("default") != true) continue;
    if (style.Attribute("type") == "paragraph") default_paragraph_id_ = id;
    if (style.Attribute("type") == "table") default_table_id_ = id;
  }
  if (std::ssize(definitions_) > kMaxDocXStyles) throw EReadError("Too many styles");
}

const TDocXStyle& TDocXStyles::ForTable(std::string_view id) {
  return Find(definitions_.contains(id) ? id : default_table_id_);
}

TDocXFormat TDocXStyles::ForParagraph(std::string_view id, const TDocXFormat& of_cell) {
  // Later formats override earlier ones, so this order makes the paragraph's style the strongest.
  TDocXFormat format = defaults_;
  format.Apply(of_cell);
  format.Apply(Find(definitions_.contains(id) ? id : default_paragraph_id_).Format);
  return format;
}

const TDocXStyle& TDocXStyles::Resolve(std::string_view id, int depth) {
  const auto found = definitions_.find(id);
  if (found == definitions_.end()) return no_style_;
  // A style that is based on itself finds its own entry, still empty, and so ends the chain.
  const auto [entry, is_new] = resolved_.try_emplace(found->first);
  if (!is_new) return entry->second;
  if (depth > kMaxDocXStyleChain) throw EReadError("Too many styles are based on one another");

  const TXmlElement definition = found->second;
  // The base is copied before this style is laid over it, so the stored base stays unchanged.
  TDocXStyle style = Resolve(definition["basedOn"].Value(), depth + 1);
  style.Format.Apply(TDocXFormat::Read(definition, theme_));
  for (const TXmlElement child : definition) {
    const auto* name = std::ranges::find(kRegionNames, child.Attribute("type"));
    if (!child.Is("tblStylePr") || name == std::end(kRegionNames)) continue;
    // The region may already hold what the base style set for it, and this style's values go over
    // that.
    TDocXFormat& region = style.Regions[static_cast<TDocXTableRegion>(name - kRegionNames)];
    region.Apply(TDocXFormat::Read(child, theme_));
    // Every style based on this one would hold a copy of them for each region.
    region.Para.Tabs.clear();
  }
  return entry->second = std::move(style);
}

}  // namespace quillmark
