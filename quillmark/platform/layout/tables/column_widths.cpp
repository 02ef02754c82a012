/*
 * Decides how wide each column of a table becomes, from the needs its cells have raised.
 * ResolveSpans must run first, so that the needs of merged cells have reached single columns;
 * Total, PreferredWidth, TableWidth and Distribute look at the columns alone. TableWidth settles
 * the sum, and Distribute hands it out in rounds, from the least widths up to unwrapped lines. The
 * round in which the width runs out is granted in part, and what is left after the last round goes
 * to SpreadSurplus.
 */
#include "quillmark/platform/layout/tables/column_widths.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <span>

namespace quillmark {
namespace {

/// What columns are granted, in this order, for as long as the width lasts.
enum class TGrant { kLeast, kWholeWords, kShares, kGivenWidths, kShortLines, kWholeLines };

// The result never shrinks from one grant to the next: it starts at Least, goes on to at most Min,
// and ends at the wanted width or Least, whichever is more. Distribute depends on this, as it adds
// the differences.
float WidthWith(TGrant grant, const TColumnNeeds& column, float table_width, float even_width) {
  if (grant == TGrant::kLeast) return column.Least;
  float wanted = column.Max;
  // A column of names is not wrapped for the sake of one that has to wrap anyway.
  TGrant granted_with = column.Max <= even_width ? TGrant::kShortLines : TGrant::kWholeLines;
  if (!column.IsAuto()) {
    wanted = column.Share > 0 ? column.Share * table_width : column.Given;
    granted_with = column.Share > 0 ? TGrant::kShares : TGrant::kGivenWidths;
  }
  // One endless word must not starve the other columns.
  if (grant < granted_with) wanted = std::min({wanted, column.Min, table_width / 2});
  return std::max(column.Least, wanted);
}

/// Leaves shares aside, which depend on the table's width.
float WantedWidth(const TColumnNeeds& column) {
  return column.Given > 0 ? std::max(column.Given, column.Least) : column.Max;
}

/// Never 0, so that empty columns share alike.
float WeightOf(const TColumnNeeds& column) { return std::max(column.Max, 1.0F); }

/// Raises one need of the columns until their sum is `total`. Automatic columns go first.
void Spread(std::span<TColumnNeeds> columns, float TColumnNeeds::*need, float total) {
  // Settled before anything is raised, because a column that receives a Share or Given is no
  // longer automatic.
  const bool has_auto = std::ranges::any_of(columns, &TColumnNeeds::IsAuto);
  const auto weight = [&](const TColumnNeeds& column) {
    return column.IsAuto() || !has_auto ? WeightOf(column) : 0;
  };
  float weights = 0;
  for (const TColumnNeeds& column : columns) {
    total -= column.*need;
    weights += weight(column);
  }
  // Needs are raised, never lowered. For needs of 30 and 50, a total of 100 and weights of 100 and
  // 300, the missing 20 is split into 5 and 15, which gives 35 and 65.
  if (total <= 0) return;
  for (TColumnNeeds& column : columns) column.*need += total * (weight(column) / weights);
}

// Adds up in double, as the start value 0.0 decides the type, and rounds to float once at the end.
float Sum(const std::vector<float>& widths) {
  return static_cast<float>(std::accumulate(widths.begin(), widths.end(), 0.0));
}

/// The automatic columns take what nobody asked for; failing those, the ones without a share.
void SpreadSurplus(std::span<const TColumnNeeds> columns, float surplus,
                   std::vector<float>& widths) {
  const auto rank = [](const TColumnNeeds& column) {
    if (column.IsAuto()) return 0;
    return column.Share == 0 ? 1 : 2;
  };
  // The lowest rank present takes the whole surplus. A surplus of 60 over automatic columns of 100
  // and 200 adds 20 and 40. There must be at least one column.
  const int taking = rank(*std::ranges::min_element(columns, {}, rank));
  std::vector<float> weights(columns.size());
  for (std::size_t col = 0; col < columns.size(); ++col) {
    if (rank(columns[col]) == taking) weights[col] = std::max(widths[col], 1.0F);
  }
  const float per_weight = surplus / Sum(weights);
  for (std::size_t col = 0; col < columns.size(); ++col) widths[col] += weights[col] * per_weight;
}

}  // namespace

void TColumnWidths::ResolveSpans() {
  // Narrow spans come first, so a wide one finds what they have already raised and adds just the
  // remainder. Share and Given come last, since they change which columns count as automatic.
  for (const auto& [key, needs] : spans_) {
    const std::span columns = std::span(columns_).subspan(key.second, key.first);
    Spread(columns, &TColumnNeeds::Least, needs.Least);
    Spread(columns, &TColumnNeeds::Min, needs.Min);
    Spread(columns, &TColumnNeeds::Max, needs.Max);
    Spread(columns, &TColumnNeeds::Share, needs.Share);
    Spread(columns, &TColumnNeeds::Given, needs.Given);
    // The needs were spread one by one, so their order, Least up to Min up to Max, has to be
    // restored.
    for (TColumnNeeds& column : columns) {
      column.Min = std::max(column.Min, column.Least);
      column.Max = std::max(column.Max, column.Min);
    }
  }
  spans_.clear();
}

TContentWidths TColumnWidths::Total() const {
  TContentWidths total;
  for (const TColumnNeeds& column : columns_) {
    const float wanted = WantedWidth(column);
    total.Least += column.Least;
    // A given width below the longest word also limits what the column adds to Min.
    total.Min += std::min(column.Min, wanted);
    total.Max += wanted;
  }
  return total;
}

float TColumnWidths::PreferredWidth() const {
  float width = Total().Max;
  float shares = 0;
  float others = 0;
  for (const TColumnNeeds& column : columns_) {
    shares += column.Share;
    if (column.Share > 0) {
      // A column with a Max of 150 and a share of 0.25 needs a table of 600.
      width = std::max(width, column.Max / column.Share);
    } else {
      others += WantedWidth(column);
    }
  }
  // Without columns that lack a share, the division below could be 0 by 0. Otherwise 300 of
  // unshared width beside shares of 0.4 needs 300 / 0.6 = 500.
  if (others == 0) return width;
  return shares < 1 ? std::max(width, others / (1 - shares))
                    : std::numeric_limits<float>::infinity();
}

float TColumnWidths::TableWidth(float given, float share, float room) const {
  float width = PreferredWidth();
  if (share > 0) {
    width = room * share;
  } else if (given > 0) {
    width = given;
  }
  // Least is applied last and wins over the room: a given 500 in a room of 400 becomes 400, but
  // 450 if that is the least.
  return std::max(std::min(width, room), Total().Least);
}

std::vector<float> TColumnWidths::Distribute(float width) const {
  if (columns_.empty()) return {};
  constexpr std::array kGrants = {TGrant::kLeast,       TGrant::kWholeWords, TGrant::kShares,
                                  TGrant::kGivenWidths, TGrant::kShortLines, TGrant::kWholeLines};
  const float even_width = width / static_cast<float>(columns_.size());
  std::vector<float> widths(columns_.size());
  std::vector<float> wider(columns_.size());
  // Take a width of 400 and two automatic columns with Least, Min and Max of 20, 50, 80 and 20,
  // 100, 900. They get 20 and 20, then 50 and 100, then 80 and 100. The last grant asks for 800
  // more with 220 left, so the second column ends at 320.
  for (const TGrant grant : kGrants) {
    std::ranges::transform(columns_, wider.begin(), [&](const TColumnNeeds& column) {
      return WidthWith(grant, column, width, even_width);
    });
    const float left = width - Sum(widths);
    const float asked = Sum(wider) - Sum(widths);
    // Rounding can leave `left` just below 0 when nothing more is asked, and the fraction would
    // then divide by 0.
    if (asked > left && asked > 0) {
      for (std::size_t col = 0; col < widths.size(); ++col) {
        widths[col] += (wider[col] - widths[col]) * (left / asked);
      }
      return widths;
    }
    widths = wider;
  }
  SpreadSurplus(columns_, width - Sum(widths), widths);
  return widths;
}

}  // namespace quillmark
