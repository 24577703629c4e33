#pragma once

#include <array>
#include <span>
#include <vector>

#include "common/table/data_root.h"
#include "depreciation/engine/entry.h"
#include "depreciation/schoolfund/funds.h"
#include "records/property_number.h"

/// The period's depreciation by property source, for the accounts. `rows` are always those of one fund.
/// Real items that were reduced in the period are in neither of the first two summaries, and nor is a
/// category without columns, such as rights.
namespace vurevidi::schoolfund {

/// The four columns of a line, whose names end in a, b, c and d.
struct Measures {
    Decimal cost, depreciation, accumulated, bookValue;

    Measures& operator+=(const Measures& other);
};

struct SummaryRow {
    /// Line 50 never gets a value. The securities of line 8 are not in the total.
    static constexpr std::array lineCodes{"1", "111", "20103", "20106", "2", "3", "4", "5", "50", "8"};

    Text 來源, 使用;
    std::array<Measures, lineCodes.size()> lines{};
    Measures total;

    Fields fields() const;
};

using Summary = std::vector<SummaryRow>;

/// What sets one regime's summaries apart from another's.
struct SummaryRules {
    /// An item of these numbers that leaves in the period is left out with all its rows.
    bool (*leavesWithReduction)(const Text& 編號) = isRealProperty;
    /// The securities count on line 8, beside the total; otherwise they are left out.
    bool countsSecurities = true;
    /// Books count once more on line 50, beside the total, by their own property source.
    bool countsBooksApart = false;
    /// Lines 20103 and 20106 take only the buildings of exactly those classes, and not the office buildings'
    /// other classes.
    bool linesBuildingsByClass = false;
};

/// A school fund's rules.
inline constexpr SummaryRules schoolFundSummary{};

/// 財產折舊總表, with its row "合計". The cost and book value of miscellaneous equipment, and of custodial
/// land, are those of the closing snapshot.
Summary summaryBySource(const worksheet::Rows& rows, Fund fund, Date periodEnd,
                        std::span<const depreciation::AssetEntry> snapshot);

/// 財產折舊分攤表, by source and using unit. Real property has no unit.
Summary summaryByUnit(const worksheet::Rows& rows, Date periodEnd,
                      const SummaryRules& rules = schoolFundSummary);

/// A row for each property source at cost, without a total row: the sources in the order of the first line
/// that they hold, as the line codes sort as texts.
Summary summaryOfSourcesAtCost(const worksheet::Rows& rows, Date periodEnd, const SummaryRules& rules);

/// 攤銷總表, in the totals alone: the sources, the two kinds of outside subsidy, and "合計".
Summary amortisationSummary(const worksheet::Rows& rows);

/// The work table has either the using unit or the securities, or neither.
enum class SummaryShape { BySource, ByUnit, BySourceAlone };

/// Saves the work table and returns it.
RowSet saveSummary(DataRoot& root, Summary summary, SummaryShape shape);
SummaryShape savedSummaryShape(DataRoot& root);

}  // namespace vurevidi::schoolfund
