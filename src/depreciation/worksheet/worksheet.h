#pragma once

#include <functional>
#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/row.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

/// The per-item depreciation worksheet of one period, from which the statements are summed.
///
/// Every run takes the same three phases, each working on the rows that the earlier ones left: the movables
/// (movable_rows.h), the real property (real_rows.h), and the run's own list of closing steps.
namespace vurevidi::worksheet {

using depreciation::IndexedRegister;

struct Sheet;

/// One correction of the rows so far. Those that several runs share are in closing_steps.h.
using Step = void (*)(Sheet&);

/// Sets `增日`, `源` and `來源` of a real-property line from its item (real_rows.h).
void takeOrigin(Row& row, const IndexedRegister& assets, int sourceWidth);

/// What differs between the runs. The defaults are those of a school fund's month.
struct Rules {
    /// The carried movables that are never depreciated.
    bool (*isCarriedAtCost)(const Row&) = [](const Row&) { return false; };
    /// The reduced movables that leave at their cost rather than at the book value that they take along.
    bool (*isReducedAtCost)(const Row&) = [](const Row& row) { return isBook(row.編號); };
    /// How many bytes of its item's property source a carried ledger line keeps.
    int carriedSourceWidth = Row::sourceWidth;
    /// Gives a carried ledger line, and an acquisition line of the period, its start and its sources.
    void (*takeOrigin)(Row&, const IndexedRegister&, int sourceWidth) = worksheet::takeOrigin;
    /// How the ledger lines of land improvements and buildings round their monthly amounts.
    Cutting lineCutting;
    /// Whether a deferred ledger line is written off over two to five years, whatever its months left.
    bool limitsDeferredMonths = true;
    /// Whether a ledger line of the period takes its fund kind from its date and the base date. Where not, a
    /// line takes the fund kind of its item's acquisition line, and an acquisition line keeps its origin's.
    bool fundsLinesByDate = true;
    /// Whether a reduction of a batch that has no row still gives a decrease row, without a value that
    /// leaves (but for what leaves at its cost).
    bool booksEveryReduction = false;
    /// Later steps read what earlier ones wrote, so their order is part of the rule.
    std::vector<Step> closingSteps;

    /// For a run that differs from another in a few steps.
    void replaceStep(Step step, const std::vector<Step>& replacement);
};

/// What the windows of one run work out once and then share.
struct RunMemory {
    /// Positions in the register's holdings, in the order in which carried holdings are grouped.
    std::vector<std::uint32_t> holdingsByGroup;
};

/// A worksheet in the making.
struct Sheet {
    const IndexedRegister& assets;
    Period period;
    const Rules& rules;
    Rows rows;
    /// Null for a run of one window.
    RunMemory* memory = nullptr;

    Date baseDate() const { return assets.policy().基準日; }
    Period previousMonth() const { return {period.start.plusMonths(-1), period.start.plusDays(-1)}; }
    /// A period shorter than a month has no depreciation.
    bool isShort() const { return period.end < period.monthEnd(1); }
};

/// Does `change` to each row, by stretches of rows on several threads: for a step in which each row's change
/// reads only the row itself, the run's arguments and the register.
void eachRow(Sheet& sheet, const std::function<void(Row&)>& change);

/// What has no catalogue item is left out.
Rows worksheetOf(const IndexedRegister& assets, Period period, const Rules& rules);
/// The same into `rows`, whose memory it reuses, so that a run of many windows fills one buffer rather than
/// asking for fresh memory each time; `memory` keeps what one window works out for the next.
void fillWorksheet(Rows& rows, const IndexedRegister& assets, Period period, const Rules& rules,
                   RunMemory& memory);

}  // namespace vurevidi::worksheet
