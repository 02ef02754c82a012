#include "quillmark/engine/model/info_table.h"

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/language/languages.h"
#include "quillmark/engine/model/highlights.h"
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/runtime/format_text.h"

namespace quillmark {
namespace {

constexpr int kIconCol = 0;
constexpr int kDescriptionCol = 1;
constexpr int kValidityCol = 2;
constexpr int kIconSize = 32;
constexpr int kValidityWidth = 40;
constexpr float kNestingInset = 4;
constexpr double kFrameLuminance = 0.5;
constexpr int kSameParagraph = TCustomKXData::kSameParagraph;

/// `frame_inset` keeps the frame from the right and the bottom edge.
void PaintSwatch(TCanvas& canvas, const TRectF& rect, TAlphaColor color, float frame_inset) {
  FillHighlight(canvas, rect, color);
  OutlineHighlight(canvas,
                   {rect.Left, rect.Top, rect.Right - frame_inset, rect.Bottom - frame_inset},
                   KX_ChangeColorLuminance(color, kFrameLuminance), 1);
}

TKXGraphicFM ColorIcon(TAlphaColor color) {
  if (color == kNoColor) return TBitmap(kIconSize, kIconSize).ToPicture();
  TBitmap bitmap(kIconSize, kIconSize, kWhite);
  bitmap.Paint([&](TCanvas& canvas) {
    PaintSwatch(canvas, {0, 0, kIconSize, kIconSize}, color, 0);
  });
  return bitmap.ToPicture();
}

/// Paints a square for the rule within those of the rules around it; returns the room that is left.
TRectF PaintNestedSwatches(TCanvas& canvas, const TKXRowGenerationCustomRule* rule) {
  if (!rule) return {0, 0, kIconSize, kIconSize};
  const TRectF rect = PaintNestedSwatches(canvas, rule->GetParentRule());
  if (rect.Width() > 0) PaintSwatch(canvas, rect, rule->HighlightColor, 1);
  return rect.Inset(kNestingInset, kNestingInset);
}

TKXGraphicFM RuleIcon(const TKXRowGenerationCustomRule& rule) {
  TBitmap bitmap(kIconSize, kIconSize, kWhite);
  bitmap.Paint([&](TCanvas& canvas) { PaintNestedSwatches(canvas, &rule); });
  return bitmap.ToPicture();
}

struct TTextPiece {
  TKXUnicodeString Text;
  bool IsField = false;
};

/// Cuts a text at its fields, which keep their braces. Doubled braces become single, as in a run.
std::vector<TTextPiece> SplitAtFields(std::u16string_view text) {
  std::vector<TTextPiece> pieces(1);
  bool in_field = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t brace = in_field ? u'}' : u'{';
    const bool doubled = text[i] == brace && text.substr(i + 1).starts_with(brace);
    if (text[i] != brace || doubled) {
      pieces.back().Text += text[doubled ? ++i : i];
    } else if (in_field) {
      pieces.back() = {pieces.back().Text + brace, true};
      pieces.emplace_back();
      in_field = false;
    } else {
      pieces.push_back({TKXUnicodeString(1, brace)});
      in_field = true;
    }
  }
  return pieces;
}

TQMMessageID GenerationMessage(const TKXCrossTab& cross_tab) {
  const bool several = cross_tab.Levels.Count() > 1;
  switch (cross_tab.ColumnGenerationType) {
    case kxcgtAutoSeparate:
      return several ? qmm_ri_ColsFromSourceDataIndep : qmm_ri_ColsFromSourceData;
    case kxcgtAutoGroup:
      return several ? qmm_ri_ColsFromSourceDataGroup : qmm_ri_ColsFromSourceData;
    case kxcgtDataQuerySeparate:
      return several ? qmm_ri_ColsDataQueryIndep : qmm_ri_ColsDataQuery;
    case kxcgtDataQueryCascade:
      return several ? qmm_ri_ColsDataQueryCascade : qmm_ri_ColsDataQuery;
    default:
      return qmm_ri_ColsRange;
  }
}

Variant ShownValue(const Variant& value) { return VarIsClearOrNull(value) ? u"?" : value; }

class TKXInfoTableBuilder {
 public:
  TKXInfoTableBuilder(const TKXStyle& sheet, const TKXInfoTableStyles& styles, bool show_validity,
                      const IKXLocalizable* generator)
      : table_(std::make_unique<TKXTableItemInfo>(1, show_validity ? 3 : 2)),
        sheet_(sheet),
        styles_(styles),
        generator_(generator) {}

  std::unique_ptr<TKXTableItemInfo> Build(const TCustomKXData& source) {
    if (const auto* document = dynamic_cast<const TKanthexKXData*>(&source))
      AddRootQuery(*document);
    ForEachItem(source, [this](const TCustomKXItemInfo& item) {
      if (const auto* table = item.As<TKXReportTableItemInfo>()) AddReportTable(*table);
    });
    FillHeader();
    return std::move(table_);
  }

 private:
  void AddRootQuery(const TKanthexKXData& document) {
    const auto* settings = document.DocObjects.Find<TKXReportDocObject>();
    if (!settings || settings->DataQuery.empty()) return;
    AddRow(ColorIcon(kNoColor), Message(qmm_ri_WholeDocument));
    AddQuery(settings->DataQuery, styles_.ParaNo);
  }

  void AddReportTable(const TKXReportTableItemInfo& table) {
    if (table.CrossTabulation.HasLevels()) AddCrossTab(table.CrossTabulation);
    for (const TKXRowGenerationRule& rule : table.RowGenerationRules) {
      AddRule(rule, 1);
      if (table.CrossTabulation.HasLevels()) {
        AddLine(Message(qmm_ri_KeyFieldsForCrossTab) + u": " + rule.KeyFieldNames);
      }
      AddSubRules(rule, 2);
    }
    table.ForEachCell([&](const TKXTableCellData&, int row, int col) {
      const TKXReportTableCellData& cell = table.Cell(row, col);
      if (cell.DataQuery().empty()) return;
      AddRow(ColorIcon(cell.HighlightColor()), Message(qmm_ri_Cell));
      AddQuery(cell.DataQuery(), styles_.ParaNo);
    });
  }

  void AddCrossTab(const TKXCrossTab& cross_tab) {
    AddRow(ColorIcon(cross_tab.HighlightColor), Message(qmm_ri_CrossTabHeaderAndColumns));
    AddLine(Message(GenerationMessage(cross_tab)));
    int number = 0;
    for (const TKXCrossTabLevel& level : cross_tab.Levels) {
      AddStrongLine(Message(qmm_ri_CrossTabLevelN, {++number}));
      DescribeLevel(cross_tab, level);
    }
    ShowValidity(cross_tab.IsValidPosition() && cross_tab.IsValid());
  }

  void DescribeLevel(const TKXCrossTab& cross_tab, const TKXCrossTabLevel& level) {
    if (cross_tab.IsAutomatic()) {
      AddLine(SourceFields(level, level.FieldName) + Message(qmm_ri_From1stRGR));
    } else if (cross_tab.UsesDataQueries()) {
      AddLine(SourceFields(level, level.ValueFieldName()) + Message(qmm_ri_From));
      AddQuery(level.DataQuery, kSameParagraph);
      AddLine(Message(qmm_ri_FieldMatch, {ShownField(level.FieldName)}));
    } else {
      AddLine(
          Message(qmm_ri_ValuesFromRange, {ShownValue(level.MinValue), ShownValue(level.MaxValue),
                                           ShownValue(level.Step), ShownField(level.FieldName)}));
    }
  }

  TKXUnicodeString SourceFields(const TKXCrossTabLevel& level, const TKXUnicodeString& name) const {
    TKXUnicodeString field = Message(qmm_ri_Field_, {ShownField(name)});
    if (level.CaptionFieldName.empty()) return field;
    return field + Message(qmm_ri_AndCaptionField_, {level.CaptionFieldName});
  }

  TKXUnicodeString ShownField(const TKXUnicodeString& name) const {
    return name.empty() ? Message(qmm_ri_UndefinedField) : name;
  }

  void AddRule(const TKXRowGenerationCustomRule& rule, int level) {
    TKXUnicodeString title = Message(qmm_ri_RowGenerationRule);
    if (!rule.Name.empty()) title += u' ' + rule.Name;
    if (level > 1) title += u' ' + Message(qmm_ri_LevelN, {level});
    AddRow(RuleIcon(rule), title);
    AddQuery(rule.DataQuery, styles_.ParaNo);
    ShowValidity(rule.IsValid());
  }

  void AddSubRules(const TKXRowGenerationCustomRule& parent, int level) {
    for (const TKXRowGenerationNestedRule& rule : parent.SubRules) {
      AddRule(rule, level);
      AddSubRules(rule, level + 1);
    }
  }

  void AddRow(TKXGraphicFM icon, std::u16string_view title) {
    table_->InsertRows(table_->GetRowCount(), 1);
    for (int col = 0; col < table_->GetColCount(); ++col) LastRowCell(col).Clear();

    TKXTableCellData& icon_cell = LastRowCell(kIconCol);
    icon_cell.AddItem(std::make_unique<TKXGraphicItemInfo>(std::move(icon)), styles_.CenterParaNo);
    TKXCellFormat& format = icon_cell.Format.Edit();
    format.VAlign = kxcvMiddle;
    format.BestWidth = {sheet_.FromStandardPixels(kIconSize)};
    format.Borders[kxsdRight] = kNoBorder;

    LastRowCell(kDescriptionCol).Format.Edit().Borders[kxsdTop] = kNoBorder;
    AddStrongLine(title);
  }

  void AddStrongLine(std::u16string_view text) {
    AddText(text, styles_.StrongStyleNo, styles_.ParaNo);
  }

  void AddLine(std::u16string_view text) { AddText(text, styles_.NormalStyleNo, styles_.ParaNo); }

  void AddQuery(const TKXUnicodeString& query, int para_no) {
    for (const auto& [text, is_field] :
         SplitAtFields(Message(qmm_ri_OQ) + query + Message(qmm_ri_CQ))) {
      if (text.empty()) continue;
      AddText(text, is_field ? styles_.FieldStyleNo : styles_.NormalStyleNo,
              std::exchange(para_no, kSameParagraph));
    }
  }

  void AddText(std::u16string_view text, int style_no, int para_no) {
    LastRowCell(kDescriptionCol).AddTextNLW(text, style_no, para_no, styles_.ParaNo);
  }

  void ShowValidity(bool valid) {
    if (!HasValidityColumn()) return;
    TKXTableCellData& cell = LastRowCell(kValidityCol);
    cell.Format.Edit().VAlign = kxcvMiddle;
    cell.AddNL(Message(valid ? qmm_ri_Yes : qmm_ri_No), styles_.NormalStyleNo,
               styles_.CenterParaNo);
  }

  void FillHeader() {
    table_->MergeCells({0, kIconCol, 1, 2});
    SetTitle(kIconCol, qmm_ri_ReportQueries);
    if (!HasValidityColumn()) return;
    SetTitle(kValidityCol, qmm_ri_Valid);
    table_->Cell(0, kValidityCol).Format.Edit().BestWidth = {
        sheet_.FromStandardPixels(kValidityWidth)};
  }

  void SetTitle(int col, TQMMessageID id) {
    TKXTableCellData& cell = table_->Cell(0, col);
    cell.Clear();
    cell.AddNL(Message(id), styles_.TitleStyleNo, styles_.CenterParaNo);
  }

  bool HasValidityColumn() const { return table_->GetColCount() > kValidityCol; }
  TKXTableCellData& LastRowCell(int col) { return table_->Cell(table_->GetRowCount() - 1, col); }

  TKXUnicodeString Message(TQMMessageID id, std::initializer_list<Variant> arguments = {}) const {
    return KXFormatW(QMA_GetUS(id, generator_), arguments);
  }

  std::unique_ptr<TKXTableItemInfo> table_;
  const TKXStyle& sheet_;
  TKXInfoTableStyles styles_;
  const IKXLocalizable* generator_;
};

}  // namespace

std::unique_ptr<TKXTableItemInfo> MakeInfoTable(const TCustomKXData& source,
                                                const TCustomKanthex& target,
                                                const TKXInfoTableStyles& styles,
                                                bool show_validity,
                                                const IKXLocalizable* generator) {
  return TKXInfoTableBuilder(target.Style(), styles, show_validity, generator).Build(source);
}

std::unique_ptr<TKXTableItemInfo> MakeInfoTable(const TCustomKanthex& source,
                                                const TCustomKanthex& target,
                                                const TKXInfoTableStyles& styles,
                                                bool show_validity,
                                                const IKXLocalizable* generator) {
  return MakeInfoTable(source.KXData(), target, styles, show_validity, generator);
}

}  // namespace quillmark
