/*
 * Checks the vouchers and the balance statement that are built from the items and their ledger
 * lines. Each test books lines around the edges of a period, builds the report and compares named
 * columns or the printed text. Lines are booked out of date order on purpose where the order or a
 * running balance matters. Amounts are chosen so that a sum shows which lines went into it.
 */
#include "register/real/documents/balance_statement.h"
#include "register/real/documents/vouchers.h"
#include "register/real/printed_rows.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class RealStatements : public Estate {
protected:
    // Both ends belong to the period: lines booked on 113/1/1 and on 113/12/31 count, those on
    // 112/12/31 and 114/1/1 do not.
    const DateRange year113{on(113, 1, 1), on(113, 12, 31)};
};

TEST_F(RealStatements, AVoucherDescribesTheLinesOfAllThreeKinds) {
    tables.land.append({.編號 = schoolLand,
                        .序 = "0001",
                        .品名 = "校地",
                        .a04段 = "青嵐",
                        .a04小段 = "一",
                        .a05本 = "0101",
                        .a12單 = 12.5_dec,
                        .b01種 = "無償撥用及接管"});
    tables.improvements.append(
        {.編號 = court, .序 = "0001", .品名 = "球場", .規格 = "籃球場", .來源 = "新建"});
    tables.buildings.append(
        {.編號 = "209999999", .序 = "0001", .年限 = 9, .名稱 = "行政樓", .F02 = "7 - 1", .G011 = "購置"});
    // The improvement prints this 17 from the catalogue. The building's own 9 does not reach the
    // voucher, whose column shows 0.
    tables.catalogue.update(*CatalogueIndex(tables.catalogue).idOf(court),
                            [](CatalogueItem& item) { item.年限 = 17; });
    book("209999999", "0001", on(113, 1, 1), 0, 300, "增加");
    book(court, "0001", on(113, 12, 31), 0, 200, "增加");
    book(schoolLand, "0001", on(113, 12, 31), 8, 100, "增加");
    book(schoolLand, "0002", on(113, 12, 31), 0, 50, "增加");
    // This line is no registration and the next lies after the period, so four of the six lines
    // reach the voucher.
    book(schoolLand, "0001", on(113, 6, 1), 0, 1);
    book(schoolLand, "0001", on(114, 1, 1), 0, 1, "增加");

    const Report voucher = voucherReport(tables, {VoucherKind::Increase, year113, "", false});
    // Sorted by date, then by number and serial: the 200 was booked before the 100 but has the
    // higher number. Serial 0002 has no land row and still prints, with its texts blank.
    EXPECT_THAT(columns(voucher, {"s4", "品名", "規格", "來源", "年限", "a12單", "餘額"}),
                ElementsAre("300||行政樓  7 - 1|購置|0|0|0", "100|校地|青嵐一0101|無償撥用及接管|0|12.5|0",
                            "50||||0|0|0", "200|球場|籃球場|新建|17|0|0"));
    EXPECT_EQ(voucher.variables.at("不號"), "　　　　　");
    EXPECT_EQ(root.read("sql/證_不").size(), 4);
}

TEST_F(RealStatements, AValueChangeBuildsOnTheRegistrationAndOnEarlierLines) {
    book(schoolLand, "0001", on(113, 9, 1), 0.5_dec, -50);
    book(schoolLand, "0001", on(113, 3, 1), 0, 200);
    book(schoolLand, "0001", on(112, 1, 1), 0, 30);
    book(schoolLand, "0001", on(113, 2, 1), 10, 1000, "增加");
    book(schoolLand, "0001", on(114, 1, 1), 2, 5);
    book(schoolLand, "0002", on(113, 4, 1), 0, 7);
    const auto figures = [&](const DateRange& dates) {
        return columns(voucherReport(tables, {VoucherKind::ValueChange, dates, "", false}), {"數量", "餘額"});
    };
    // The balance runs line by line on top of the registration: 1000 + 30 + 200 = 1230, then 1230
    // - 50 = 1180. The quantity is that at the end of the period, 10 + 0.5, on both lines.
    EXPECT_THAT(figures(year113), ElementsAre("10.5|1230", "0|7", "10.5|1180"));
    // The line of 112/1/1 already shows 1000 + 30, although the registration is dated later: it
    // counts first whatever its date.
    EXPECT_THAT(figures({{}, now.date, true}),
                ElementsAre("12.5|1030", "12.5|1230", "0|7", "12.5|1180", "12.5|1185"));
}

TEST_F(RealStatements, CountsFollowTheKindOfEntryAndValuesTheSign) {
    for (const char* serial : {"0001", "0002", "0003"})
        tables.land.append({.編號 = schoolLand, .序 = serial, .b02 = "公務用"});
    book(schoolLand, "0001", on(112, 12, 31), 2500, 1000, "增加");
    book(schoolLand, "0001", on(113, 1, 1), 0.01_dec, 200);
    book(schoolLand, "0001", on(113, 12, 31), -100, -50);
    book(schoolLand, "0001", on(114, 1, 1), -2400.01_dec, -1150, "減損");
    book(schoolLand, "0002", on(113, 2, 1), 300, 0, "增加");
    book(schoolLand, "0002", on(113, 3, 1), -200, 0, "減損");
    book(schoolLand, "0003", on(100, 1, 1), 1, 5, "增加");
    book(schoolLand, "0003", on(101, 1, 1), -1, -5, "減損");

    const Report statement = 結存表(tables, year113, false);
    // 100 cells, the 16 decreases as the paper shows them, and the 5 values of line "t".
    EXPECT_EQ(statement.rows.fields().size(), 121);
    EXPECT_THAT(columns(statement, {"a111", "c111", "e111", "g111"}), ElementsAre("1|1|1|1"));
    // Areas are divided by 10,000. The split follows the sign of the amount, so the -200 with
    // amount 0 stays among the increases: (300 - 200 + 0.01) / 10,000 = 0.010001, which leaves
    // -100 / 10,000 as the decrease.
    EXPECT_THAT(columns(statement, {"a112", "c112", "e112", "g112"}),
                ElementsAre("0.25|0.010001|-0.01|0.250001"));
    EXPECT_THAT(paper(statement), HasSubstr("筆 | 1 | 1,000 | 1 | 200 | 1 | 50 | 1 | 1,150"));
    EXPECT_THAT(columns(statement, {"減面112", "減值11", "bt", "dt", "ft", "減值t", "ht"}),
                ElementsAre("0.01|50|1000|200|-50|50|1150"));
    // Without limits all lines are flows: 1000 + 200 + 5 = 1205 in, 50 + 1150 + 5 = 1205 out, and
    // nothing remains.
    EXPECT_THAT(columns(結存表(tables, {{}, {}, true}, false), {"b11", "d11", "f11", "h11", "g111"}),
                ElementsAre("0|1205|-1205|0|0"));
}

TEST_F(RealStatements, EachClassHasItsLineAndOthersHaveNone) {
    int amount = 1;
    const auto add = [&](auto& table, auto item) {
        // The serial is the amount itself, as in 0004 for 4, which keeps the items of one number
        // apart. The exchange below returns this amount and doubles it for the next item.
        item.序 = Text::zeroLed(amount, 4);
        table.append(item);
        book(item.編號, item.序, on(113, 1, 1), 10.5_dec, std::exchange(amount, 2 * amount), "增加");
    };
    add(tables.land, Land{.編號 = schoolLand, .b02 = "公共用"});
    for (const char* use : {"公務用", "公共用"})
        add(tables.improvements, LandImprovement{.編號 = court, .公用 = use});
    for (const char* use : {"公務用", "公共用", "事業用", ""}) {
        for (const char* number : {"201050101", "201060101", "201070101"})
            add(tables.buildings, Building{.編號 = number, .G02 = use});
    }
    book(office, "0001", on(113, 1, 1), 1, 1'000'000, "增加");

    const Report statement = 結存表(tables, year113, false);
    // The 128 of the second building number for 公共用 has no line, nor do the amounts from 512 up.
    // The lines add up to 383, and the million booked without a building row is missing as well.
    // The area of 10.5 shows as 11.
    EXPECT_THAT(columns(statement, {"h11", "h12", "h21", "h22", "h31", "h32", "h33", "h41", "h42", "g312"}),
                ElementsAre("0|1|2|4|8|16|32|64|256|11"));
    EXPECT_THAT(paper(statement), HasSubstr(" | 383\n"));

    book(schoolLand, "0001", on(113, 2, 1), 0, -1);
    book(court, "0004", on(113, 2, 1), 0, -3);
    // The two reductions, 1 and 3, make 4, and 383 - 4 = 379.
    EXPECT_THAT(paper(結存表(tables, year113, false)), HasSubstr(" | 383 |  | 4 |  | 379\n"));
}

}  // namespace
}  // namespace vurevidi::real
