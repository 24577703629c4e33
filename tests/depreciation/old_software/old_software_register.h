/*
 * Sets up the one register the old software tests share, and the helpers that turn its dates,
 * months and balance cells into something short to compare. The fixture writes the title and items
 * to the tables under the driver's root while it is constructed, so a derived fixture or a test
 * finds them in place before it opens a screen or lists items.
 */
#pragma once

#include <gmock/gmock.h>

#include "depreciation/old_software/statements.h"
#include "support/driver.h"

namespace vurevidi::old_software {

using testing::ElementsAre;
using testing::HasSubstr;

inline Date rocDay(int year, int month, int day) {
    return Date::roc(year, month, day);
}

// The year goes in as text, as it does from the screen, so tests can also hand ChosenMonth::of a
// year that is no number.
inline worksheet::ChosenMonth monthOf(int year, int month) {
    return worksheet::ChosenMonth::of(Text::zeroLed(year, 3), month);
}

/// The eight cells of line 1, from the opening copies and value to the closing ones.
inline std::string balanceLine(const BalanceCells& cells) {
    std::string line;
    // Code 11 holds copies and code 1 money, paired as opening, added, out and closing. May 114
    // reads "4 3312 1 600 1 2354 4 1558".
    for (const auto& [column, code] : {std::pair{'a', "11"},
                                       {'b', "1"},
                                       {'c', "11"},
                                       {'d', "1"},
                                       {'e', "11"},
                                       {'f', "1"},
                                       {'g', "11"},
                                       {'h', "1"}}) {
        line += (line.empty() ? "" : " ") + cells.cell(column, code).toString();
    }
    return line;
}

/// One title with six items, worked through May 114 by hand:
///
/// | item | cost | years | started    | source   | disposed   | in May 114                              |
/// |------|------|-------|------------|----------|------------|-----------------------------------------|
/// | 0001 | 1000 | 2     | 114/04/10  | 校務基金 |            | 42 a month, 34 last; 1000 -> 958        |
/// | 0002 | 12×2 | 2     | 112/05/20  | 校務基金 |            | 0 a month, 12 last; its 24th: 12 -> 0   |
/// | 0003 | 2400 | 2     | 114/03/15  | 市有     | 114/05/10  | 100 a month; 2300 -> disposed           |
/// | 0004 | 600  | 2     | 114/05/31  | 校務基金 |            | new: 0 -> 600                           |
/// | 0005 | 500  | 2     | 113/01/01  |          |            | not amortised                           |
/// | 0006 | 360  | 1     | 114/01/20  | 代管計畫 |            | 30 a month; 270 -> 240                  |
class OldSoftwareRegister : public testing::Test, public test::Driver {
protected:
    OldSoftwareRegister() {
        softwareTitles.write(root, {{.編號 = "0001", .名稱 = "文書處理", .別 = "應用軟體"}});
        // Tests address items by position, so the order matters and a new item belongs at the end.
        // An added item also changes nearly every expected total.
        softwareItems.write(root, {item("0001", 1000, 1, rocDay(114, 4, 10), "校務基金"),
                                   item("0002", 12, 2, rocDay(112, 5, 20), "校務基金"),
                                   item("0003", 2400, 1, rocDay(114, 3, 15), "市有", rocDay(114, 5, 10)),
                                   item("0004", 600, 1, rocDay(114, 5, 31), "校務基金"),
                                   item("0005", 500, 1, rocDay(113, 1, 1), ""),
                                   item("0006", 360, 1, rocDay(114, 1, 20), "代管計畫", {}, 1)});
    }

    // The cost is that of the whole item, not of one copy: 0002 has 2 copies and enters the
    // balance at 12. An empty disposal date means the item is still held, and it has to be passed
    // explicitly when years are given.
    static SoftwareItem item(const Text& serial, Decimal cost, std::int64_t copies, Date started,
                             const Text& source, Date disposed = {}, int years = 2) {
        // The reason for disposal is filled only along with a date. The subsidy is tied to serial
        // 0004, so that one line of the change list can be checked for it.
        return {.編號 = "0001",
                .序 = serial,
                .數量 = copies,
                .總價 = cost,
                .啟用 = started,
                .減日 = disposed,
                .減損 = disposed.isEmpty() ? Text() : Text("毀損"),
                .使用單位 = "教務處",
                .源 = source,
                .補助 = serial == "0004" ? Text("教育部") : Text(),
                .攤 = years};
    }
};

}  // namespace vurevidi::old_software
