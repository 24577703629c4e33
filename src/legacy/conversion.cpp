/*
 * Brings the earlier combined table into general property and renumbers the serial ranges of a
 * combined table. The conversion tests the table, its fields and its rows before it writes, and
 * answers a refusal with a message. The renumbering checks while it writes, and refuses by
 * throwing.
 */
#include "legacy/conversion.h"

#include <map>

#include "records/property_number.h"
#include "shell/maintenance/table_conversion.h"

namespace vurevidi::legacy {

std::string convertEarlierTable(DataRoot& root, DataRoot& earlier) {
    const std::string table = earlierCombinedTable;
    if (!earlier.hasTable(table))
        return "找不到舊版財產檔 " + earlier.pathOf(table).generic_string() + ".dbf，未轉檔!!";
    // The fields that decide a row's ranges, figures and dates; every other field may be missing.
    static const std::vector<std::string> needed{"編號", "序1",  "序2",  "數量", "總價",
                                                 "補額", "增值", "新日", "增日", "減日"};
    const Dbf& source = earlier.read(table);
    std::string missing;
    for (const std::string& name : needed) {
        // With 序2 and 增日 absent the list reads 序2、增日: the mark precedes each name but the first.
        if (!source.has(name)) missing += (missing.empty() ? "" : "、") + name;
    }
    if (!missing.empty()) return "舊版財產檔缺少欄位 " + missing + "，未轉檔!!";
    if (!shell::hasRowToConvert(earlier, table)) return "舊版財產檔沒有數量大於 0 的資料，未轉檔!!";

    shell::convertCombinedTable(root, WorkArea::General, earlier, table);
    return "轉檔完畢!!";
}

void renumberRanges(DataRoot& root, WorkArea area, Marked marked) {
    Table<CombinedRow>& table = combinedTable(root, area, marked);
    // The next serial of each property number, as it stands trimmed.
    std::map<Text, std::int64_t> next;
    // Rows are updated as they are met, so a throw at a later row relies on this transaction to
    // undo the earlier ones.
    Transaction transaction(root);
    for (RowId id = 0; id < table.size(); ++id) {
        const CombinedRow& row = table[id];
        // This is a reference into the map, so the assignment that ends the loop body moves the
        // stored serial on.
        std::int64_t& first = next.try_emplace(row.編號.trimmed(), 1).first->second;
        if (row.數量 < 0)
            throw Error("財產編號 " + row.編號.trimmed().utf8() + " 的數量小於 0，無法重編序號!!");
        // A first serial of 4 and a quantity of 3 give 4 to 6, and the next range starts at 7.
        const std::int64_t last = first + row.數量 - 1;
        if (last > lastSerial)
            throw Error("財產編號 " + row.編號.trimmed().utf8() + " 的序號超過 99999，無法重編序號!!");
        table.update(id, [&](CombinedRow& renumbered) {
            renumbered.序1 = serialText(first);
            renumbered.序2 = serialText(last);
        });
        first = last + 1;
    }
    transaction.commit();
}

}  // namespace vurevidi::legacy
