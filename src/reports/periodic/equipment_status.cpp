/*
 * Builds the survey's rows from two sources, the indexed register's holdings and the old software
 * lots, and writes them as one workbook. Both sources fill the same row type, whose fields() sets
 * the columns for the workbook and for the two work tables. The holdings are sorted on their own
 * before the software is appended, so the software stays at the end whatever its numbers are.
 */
#include "reports/periodic/equipment_status.h"

#include "common/sheet/table_workbook.h"
#include "common/table/index.h"
#include "common/value/queries.h"
#include "records/old_software.h"
#include "records/property_number.h"
#include "records/settings.h"
#include "reports/periodic/detail_list.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::periodic {
namespace {

using Rows = std::vector<EquipmentRow>;

constexpr std::string_view softwareWorkTable = "sql/明細a";

/// The survey gives all software this life, whatever its years of amortisation.
constexpr int softwareLife = 2;

/// Only the year moves, so 29 February may fall in a common year.
Text gregorianText(Date date, int yearsLater = 0) {
    if (date.isEmpty()) return {};
    // 5 March 2021 with three years added gives 2024/03/05.
    return Text::zeroLed(date.year() + yearsLater, 4) + "/" + Text::zeroLed(date.month(), 2) + "/" +
           Text::zeroLed(date.day(), 2);
}

// Leaves out a holding with any reduction date, whatever the day, since the survey takes no
// period. The unit value is the latest one, and 合計 is that value times the quantity: 3 at 1,500
// give 4,500.
Rows holdingRows(const IndexedRegister& assets, const Settings& unit) {
    const std::vector<DescribedHolding> holdings = describedHoldings(assets);
    Rows rows;
    rows.reserve(holdings.size());
    for (const DescribedHolding& held : holdings) {
        const auto& [holding, batch, item] = held;
        if (isBook(holding.編號) || reductionDateOf(assets, holding)) continue;
        // Trimmed first, because the number is cut at a fixed position below, where the hyphen
        // goes in after the subclass.
        const Text number = holding.編號.trimmed();
        const Decimal unitValue = latestUnitValue(assets, held);
        rows.push_back(
            {.校代碼 = unit.機關代號,
             .校名 = unit.校名,
             .財產編號 = headingOf(number, Level::Subclass) + "-" + number.mid(lengthOf(Level::Subclass)),
             .財產序號 = holding.序1 + "-" + holding.序2,
             .財產名稱 = item.品名,
             .型號 = batch.廠牌.trimmed() + batch.型式.trimmed(),
             .單位 = item.單位,
             .單價 = unitValue,
             .數量 = holding.數量,
             .合計 = unitValue * holding.數量,
             .經費來源 = batch.補助,
             .使用年限 = batch.年限,
             .採購日期 = gregorianText(batch.購日),
             // The survey calls the using unit the keeper, and the custodian the user.
             .保管單位 = holding.使用,
             .使用單位 = holding.保管,
             .存置地點 = holding.地點,
             .可報廢日期 = gregorianText(batch.購日, batch.年限)});
    }
    sortBy(rows, &EquipmentRow::財產編號, &EquipmentRow::財產序號);
    return rows;
}

Rows softwareRows(DataRoot& root, const Settings& unit) {
    // Both the key and the look-up below are trimmed, so padding in either table can't part a lot
    // from its title.
    const Index<SoftwareTitle, Text> titles(softwareTitles(root),
                                            [](const SoftwareTitle& title) { return title.編號.trimmed(); });
    auto lots = where(softwareItems(root), [](const SoftwareItem& lot) { return lot.減日.isEmpty(); });
    sortBy(lots, &SoftwareItem::編號, &SoftwareItem::序);

    Rows rows;
    for (const SoftwareItem& lot : lots) {
        const SoftwareTitle* title = titles.first(lot.編號.trimmed());
        // A lot without a title gives no row.
        if (!title) continue;
        // 合計 is the lot's stored total, not price times quantity: a total of 1,000 for 3 gives a
        // price of 333 and still 1,000. A quantity of 0 gives a price of 0, which avoids a
        // division by zero.
        rows.push_back({.校代碼 = unit.機關代號,
                        .校名 = unit.校名,
                        .財產編號 = "無形資產",
                        .財產序號 = "8" + lot.編號.trimmed() + "--" + lot.序.trimmed(),
                        .財產名稱 = title->名稱,
                        .型號 = title->功能,
                        .單位 = "套",
                        .單價 = lot.數量 == 0 ? 0 : divide(lot.總價, lot.數量, 0, Rounding::HalfAwayFromZero),
                        .數量 = lot.數量,
                        .合計 = lot.總價,
                        .經費來源 = lot.補助,
                        .使用年限 = softwareLife,
                        .採購日期 = gregorianText(lot.購置),
                        .保管單位 = lot.保管單位,
                        .使用單位 = lot.使用單位,
                        .可報廢日期 = gregorianText(lot.購置, softwareLife)});
    }
    return rows;
}

}  // namespace

// Neither source sets 規格 or 備註, so these two columns go out empty.
Fields EquipmentRow::fields() const {
    return {FIELD(校代碼, 30),   FIELD(校名, 50),     FIELD(財產編號, 12),  FIELD(財產序號, 11),
            FIELD(財產名稱, 60), FIELD(型號, 100),    FIELD(規格, 1),       FIELD(單位, 10),
            FIELD(單價, 18, 5),  FIELD(數量, 6),      FIELD(合計, 20, 5),   FIELD(經費來源, 60),
            FIELD(使用年限, 2),  FIELD(採購日期, 10), FIELD(保管單位, 20),  FIELD(使用單位, 20),
            FIELD(存置地點, 16), FIELD(備註, 1),      FIELD(可報廢日期, 10)};
}

void exportEquipmentStatus(DataRoot& root) {
    const Settings unit = settings(root);
    Rows rows = holdingRows(IndexedRegister(root, areaOf(unit)), unit);
    const Rows software = softwareRows(root, unit);
    rows.insert(rows.end(), software.begin(), software.end());

    root.saveWorkTable(softwareWorkTable, RowSet::over(software));
    // Stored under the detail list's table name, but with this row type's columns.
    root.saveWorkTable(detailTable, RowSet::over(rows));
    root.files().replace(root.pathOf(equipmentStatusFile), tableWorkbookBytes(RowSet::over(rows)));
}

}  // namespace vurevidi::periodic
