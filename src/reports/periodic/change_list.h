#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/periodic/look_ups.h"

/// The increase/decrease list: every change of a period, one row each.
namespace vurevidi::periodic {

inline constexpr std::string_view changeListTable = "sql/增減表";

struct ChangeRow {
    enum class Origin { Registration, Reduction, ValueChange, Land, Improvement, Building };

    static constexpr int nameWidth = 60, approvalWidth = 32;

    /// Real property has its serial in `序1`.
    Text 編號, 序1, 序2, 品名, 廠牌, 型式, 使用;
    /// `總價` is the cost of a registered holding; every other amount is in `增值` or `減值`.
    Decimal 單價, 總價;
    std::int64_t 數量 = 0;
    int 年限 = 0;
    Text 單位;
    /// The acquisition date, and the entry date of the item's registration.
    Date 購日, 新日;
    /// The group that the row is printed under.
    Text Q;
    Text memo, 補助;
    Decimal 增面, 減面;
    /// The kind of a reduction ("*" for real property), the approval number, and the reason.
    Text 減因, 減核, 減損;
    Date 減日, 增日;
    Decimal 增值, 減值;
    std::int64_t 減數 = 0;
    /// The summary of a ledger line.
    Text 註;

    /// Is not stored.
    Origin origin = Origin::Registration;

    /// The one row of a list without changes.
    static ChangeRow placeholder() { return {.編號 = "9999"}; }
    bool isPlaceholder() const { return 編號.trimmedEquals(placeholder().編號); }

    Fields fields() const;
};

using ChangeRows = std::vector<ChangeRow>;

struct ListRules {
    /// Books form group 4, and transport joins the miscellaneous equipment in group 5.
    bool privateSchoolGroups = false;
    /// Ledger lines are listed only when the catalogue has their number, as movables always are.
    bool ledgerNeedsCatalogue = true;
};

/// By group, acquisition date, number and serial. A period without changes gives the placeholder.
ChangeRows changeList(const IndexedRegister& assets, WorkArea area, Period period,
                      const ListRules& rules = {});

/// What the screen's lists add: whole unit prices, 平方米 for 平方公尺, and the approval number where there
/// is no funding source.
void polish(ChangeRows& rows);

/// The list as the layouts print it: beside the stored columns, `增加金額` is what a row adds (its cost and
/// its value increase) and `面積增減` the area it gains less the area it loses.
RowSet withPrintedFigures(const RowSet& rows);

/// The rows of `changeListTable`; none before the first list was printed.
ChangeRows savedChangeList(DataRoot& root);

}  // namespace vurevidi::periodic
