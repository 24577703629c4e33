#pragma once

#include "records/real.h"
#include "records/settings.h"
#include "support/driver.h"

namespace vurevidi::real {

inline constexpr auto on = Date::roc;
/// Items of the starter catalogue: 學校用地, 宿舍基地, 球場 and 辦公房屋.
inline const Text schoolLand = "101010102", dormitoryLand = "101010201", court = "111010102",
                  office = "201030101";

/// A new installation with an empty real-property register.
class Estate : public testing::Test, public test::Driver {
protected:
    Estate() {
        updateSettings(root, [](Settings& unit) {
            unit.校名 = "青嵐高工";
            unit.機關代號 = "A0901";
            unit.用 = "公務用";
        });
    }

    void book(const Text& number, const Text& serial, Date date, Decimal area, Decimal amount,
              const Text& kind = "增減") {
        tables.ledger.append({number, serial, date, "摘要", area, amount, "校務基金", kind});
    }

    /// "編號-序 date area amount kind" of every stored line.
    std::vector<std::string> ledger() const {
        std::vector<std::string> lines;
        for (const LedgerLine& line : tables.ledger) {
            lines.push_back((line.編號 + "-" + line.序).utf8() + " " + line.s1.rocDigits() + " " +
                            line.s3.toString() + " " + line.s4.toString() + " " + line.s6.utf8());
        }
        return lines;
    }

    std::string paper(Report report) { return Document(std::move(report), root.pathOf("paper")).text(); }

    /// Has openpyxl read a workbook and check it. `c` gives a cell's value without the
    /// blanks that fill its field, and `s` is the sheet.
    void expectWorkbook(const Workbook& book, const std::string& checks) {
        const Path file = root.folder() / "checked.xlsx";
        disk().write(file, xlsxBytes(book));
        EXPECT_EQ(test::python(R"(
import openpyxl, sys
s = openpyxl.load_workbook(sys.argv[1]).active
def c(at):
    value = s[at].value
    return value.rstrip(' ') if isinstance(value, str) else value
def expect(**cells):
    for at, wanted in cells.items():
        if c(at) != wanted or s[at].data_type == 'f': print(at, repr(c(at)), 'is not', repr(wanted))
breaks = [b.id + 1 for b in s.row_breaks.brk]
)" + checks,
                               {file}),
                  "");
    }

    RealTables tables{root, WorkArea::General};
};

}  // namespace vurevidi::real
