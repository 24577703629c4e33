#pragma once

#include <cstdint>
#include <vector>

#include "common/report/printout.h"
#include "common/report/report.h"
#include "legacy/combined.h"

namespace vurevidi::legacy {

enum class ChangeListKind {
    plain,
    /// Books form group 4 and vehicles group 5, as the private-school accounts class them; a range whose
    /// only change in the period is its value change is listed as that change.
    privateSchool,
    /// On A3 paper, with the remarks.
    a3,
};

struct ChangeListRequest {
    ChangeListKind kind = ChangeListKind::plain;
    Date firstDay, lastDay;
    /// 1 month, 2 quarter, 3 half year, 4 year, 5 catalogue; any other has no title.
    int titleKind = 1;
    /// The period as the heading prints it, and whether the seal row is printed.
    Text heading;
    bool sealed = false;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

/// One changed serial range, or one ledger line of real property.
struct ChangeRow {
    Text 編號, 序1, 序2, 品名, 廠牌, 型式, 使用;
    /// The range's current value; a ledger line's amount without its sign.
    Decimal 總價;
    Text 減損;
    std::int64_t 數量 = 0;
    int 年限 = 0;
    Text 單位;
    Date 購日, 新日;
    /// The kind of a reduction: "*" for real property.
    Text 減因, 減核;
    Date 減日, 增日;
    Decimal 增值;
    /// The group: the category digit, "111" for land improvements.
    Text q;
    Decimal 增面, 減面;
    Text memo, 註;

    Fields fields() const;
};

using ChangeRows = std::vector<ChangeRow>;

/// The rows of the list in their printed order.
ChangeRows changeRows(DataRoot& root, WorkArea area, const ChangeListRequest& request);

/// Hands the list to the layout of its kind. The rows stay in the report: the register's list is saved with
/// other columns under the work table's name, and the exports read it.
std::optional<Printout> changeListReport(DataRoot& root, WorkArea area, const ChangeListRequest& request);

}  // namespace vurevidi::legacy
