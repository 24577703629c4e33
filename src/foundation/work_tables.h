#pragma once

#include <string_view>
#include <vector>

#include "common/table/table.h"
#include "records/stored_table.h"

/// The foundation reports of a period: six reports in five work tables, which stay until the next build, or
/// until a login brings back the work-table archive. A table that is missing reads as empty, so that the
/// reports can be shown and printed before any build.
namespace vurevidi::foundation {

/// One line of the property summary (sql/法人_總表), in whole 元. The opening is what is left once the
/// period's changes are taken from the closing, so that it takes up every rounding difference.
struct SummaryLine {
    Text 項;
    Decimal 原有, 新增, 減少, 現有;

    Fields fields() const;
};

/// One decrease of the period (sql/法人_減少): a ledger line, a reduction or a value decrease.
struct DecreaseLine {
    /// 土地, 校舍建築, 圖書儀器 or 設備財產.
    Text 項目, 品名;
    Decimal 金額;
    std::int64_t 數量 = 0;
    Text 單位;
    Date 原購日期;
    Text 減少原因;
    Date 董事會日期;
    Text 備註;

    Fields fields() const;
};

/// One ledger line that adds to a parcel (sql/法人_土地).
struct LandIncrease {
    /// The parcel's number, and its section and subsection, as `本-子` and `段-小段`.
    Text a05;
    Date 購置日期;
    Decimal 面積, 金額;
    Text 備註, a02, a03, a04, a13;

    Fields fields() const;
};

/// One ledger line that adds to a building or a land improvement (sql/法人_校舍).
struct BuildingIncrease {
    Text 建物名稱;
    Date s1;
    Decimal 面積, s4;
    /// The tax exemption, the storeys and the land it stands on.
    Text 免稅文號, 樓層, 座落土地;

    Fields fields() const;
};

/// One holding of a batch entered in the period, or one value increase of the period (sql/法人_財產).
struct MovableIncrease {
    Text 品名;
    Date 新日;
    std::int64_t 數量 = 0;
    Decimal 總價;
    Text 補助, 編號;
    /// The brand directly followed by the model.
    Text 型式;
    Text 單位, 序1, 序2;

    Fields fields() const;
};

inline constexpr std::string_view summaryWorkTable = "sql/法人_總表";
inline constexpr std::string_view decreaseWorkTable = "sql/法人_減少";
inline constexpr std::string_view landWorkTable = "sql/法人_土地";
inline constexpr std::string_view buildingWorkTable = "sql/法人_校舍";
inline constexpr std::string_view movableWorkTable = "sql/法人_財產";
/// The books' or the equipment's rows of the movable increases, as last printed.
inline constexpr std::string_view printedMovableWorkTable = "sql/法人";

/// The rows of a work table; none when it is missing.
template <RowType Row>
std::vector<Row> workRows(DataRoot& root, std::string_view table) {
    if (!root.hasTable(table)) return {};
    return root.open<Row>(table).rows();
}

template <RowType Row>
void saveWorkRows(DataRoot& root, std::string_view table, std::vector<Row> rows) {
    root.saveWorkTable(table, RowSet(std::move(rows)));
}

}  // namespace vurevidi::foundation
