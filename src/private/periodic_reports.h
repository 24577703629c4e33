#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "private/detail_table.h"
#include "reports/periodic/accounting_export.h"

/// The periodic reports of a private school that does not depreciate yet: the balance statement, the
/// increase/decrease list and the class lists of any period, its detail workbook, and its postings.
namespace vurevidi::private_school {

inline constexpr std::string_view changeListTable = "sql/增減表";
inline constexpr std::string_view detailWorkbook = "財產明細.xls";

/// An increase or decrease of the detail table, with its count and value in the columns of its direction.
struct ChangeListRow : DetailRow {
    std::int64_t 增數 = 0, 減數 = 0;
    Decimal 增值, 減值;

    Fields fields() const;
};

using ChangeListRows = std::vector<ChangeListRow>;

/// The report options of the screen, in its order.
enum class ReportOption { None, Balance, ChangeList, ClassList, ClassListWithFunding, Workbook };

struct ReportRequest {
    ReportOption option = ReportOption::None;
    /// The period shown, which heads the reports.
    Period period;
    bool seals = true;
};

/// Builds the detail table of the current work area for the period and saves it; the period has both ends.
DetailRows calculateDetail(DataRoot& root, Period period, Date today);

/// The list's rows, in the order of the detail table. A real-property increase takes the funding source of
/// its own ledger line.
ChangeListRows changeListOf(const DetailRows& detail);

/// Empties the balance print record, as every print does, and builds the chosen statement from the detail
/// table. The balance statement stores the category balances, the print record and the securities figures;
/// the list is saved for the postings. The workbook and no option build nothing.
std::optional<Report> periodicReport(DataRoot& root, const ReportRequest& request, const DetailRows& detail);

/// Writes the detail table, all of its rows and columns, into the data root.
void writeDetailWorkbook(DataRoot& root, const DetailRows& detail);

/// The postings of the list that was printed last.
std::vector<periodic::Posting> postingsOfSavedList(DataRoot& root);

}  // namespace vurevidi::private_school
