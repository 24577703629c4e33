#pragma once

#include "common/report/report.h"
#include "foundation/work_tables.h"
#include "records/movable.h"
#include "records/real.h"
#include "records/settings.h"

/// The foundation's property reports: how its property changed over a period that the clerk chooses.
///
/// Land is real property numbered 1 but not 111; school buildings are buildings (2) and land improvements
/// (111); books are movables numbered 503, and equipment every other movable in the catalogue.
namespace vurevidi::foundation {

struct Period {
    /// Both ends count. An empty start leaves the period open to the past; an empty end holds only what is
    /// undated.
    Date start, end;
    /// The day on which the board approved the changes.
    Date board;
};

/// The end that a build uses: today when the end is earlier than the start, an empty end counting as
/// earlier than any start.
inline Date endOfPeriod(Date start, Date end, Date today) {
    return end < start ? today : end;
}

/// The rows of the summary, in the order in which the reports print them.
enum SummaryRow : std::size_t { landRow, buildingsRow, booksRow, equipmentRow, fundRow, leaseholdRow };

/// Everything that a build writes into the work tables.
struct Reports {
    std::vector<SummaryLine> summary;
    std::vector<DecreaseLine> decreases;
    std::vector<LandIncrease> land;
    std::vector<BuildingIncrease> buildings;
    std::vector<MovableIncrease> movables;
};

/// The reports of the period over the general property. `settings` gives the account-only balances, which
/// the closing values include.
Reports foundationReports(const RealTables& real, const MovableTables& movables, const Settings& settings,
                          const Period& period);

/// "申報範圍：自 0114/01/01 至 0114/06/30", which the reports print under their titles.
Text periodLine(const Period& period);

/// Builds the reports of the period into their work tables, and keeps the period line in the settings.
void buildReports(DataRoot& root, const Period& period);

/// The six reports, as the clerk chooses them.
enum class ReportKind { Summary = 1, Decreases, Land, Buildings, Books, Equipment };

/// The decreases in the order of their kind's stored text: 土地, 校舍建築, 設備財產, 圖書儀器. Within a kind
/// they keep their order.
std::vector<DecreaseLine> inKindOrder(std::vector<DecreaseLine> decreases);

/// The report to print, from what the work tables hold. Printing the summary drops its rows after the
/// fifth from the table for good; the books and the equipment are saved apart as sql/法人 first.
Report printedReport(DataRoot& root, ReportKind kind);

}  // namespace vurevidi::foundation
