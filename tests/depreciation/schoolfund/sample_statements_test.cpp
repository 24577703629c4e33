/*
 * Computes one month end of a generated register and checks that the balance statements, change
 * lists, summaries and accounts made from it agree with each other. The fixture keeps the
 * worksheet rows, and each option turns them into tables under the data root, which the helpers
 * read back. A table has to be read after the option that writes it.
 */
#include "common/value/queries.h"
#include "depreciation/schoolfund/change_list.h"
#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/statements.h"
#include "records/balances.h"
#include "records/property_number.h"
#include "sample/sample_register.h"
#include "support/driver.h"

namespace vurevidi::schoolfund {
namespace {

/// Securities and rights are outside the cells of a balance statement.
bool isOnBalance(const Text& number) {
    return categoryOf(number) <= 5;
}

/// The statements of the sample school's last month, as an auditor lays them side by side.
struct SampleStatements : testing::Test {
    SampleStatements() {
        writeSampleRegister(root, 2000);
        rows = runMonthEnd(root, month);
    }

    void make(int option) { makeStatement(root, rows, {option, month.period}); }

    struct Balance {
        Decimal opening, increase, decrease, depreciation, closing;
    };
    Balance balance(int option) {
        make(option);
        const BalanceCells cells = storedCells(root);
        const auto total = [&](char column) {
            Decimal sum;
            for (const char* line : {"1", "111", "2", "3", "4", "5"}) sum += cells.cell(column, line);
            return sum;
        };
        return {total('b'), total('d'), total('f'), cells.J1 + cells.J2 + cells.J3 + cells.J4 + cells.J5,
                total('h')};
    }

    std::vector<Decimal> column(std::string_view table, const std::string& field) {
        const Dbf& dbf = root.read(table);
        std::vector<Decimal> figures;
        for (std::size_t record = 0; record < dbf.size(); ++record)
            figures.push_back(dbf.get(record, field).number());
        return figures;
    }
    // Adds up each record, so it suits tables without a closing total; with one, the sum would
    // come out double.
    Decimal total(std::string_view table, const std::string& field) {
        return sumOf(column(table, field), std::identity());
    }

    const test::ScratchFolder folder;
    test::FailingFiles files;
    // Built from the folder and the files, so it has to be declared after both.
    DataRoot root{folder.path(), files};
    const worksheet::ChosenMonth month = worksheet::ChosenMonth::of("114", 12);
    worksheet::Rows rows;
};

TEST_F(SampleStatements, TheFundsTogetherHoldEverything) {
    Decimal held, stated;
    for (const worksheet::Row& row : rows) {
        if (isOnBalance(row.編號)) held += row.本月;
    }
    // Option 7 is left out because its rows belong to option 5 as well and would be counted twice.
    for (const int option : {1, 5, 10, 14}) stated += balance(option).closing;
    EXPECT_EQ(stated, held);
}

TEST_F(SampleStatements, EachListExplainsItsBalanceStatement) {
    for (const int option : {1, 5, 7, 10, 14}) {
        const Balance stated = balance(option);
        make(option + 1);
        Decimal increase, decrease;
        for (const ListedChange& change : root.open<ListedChange>(changeListTable)) {
            if (!isOnBalance(change.編號)) continue;
            increase += change.總價;
            decrease += change.減值;
        }
        // Guards against statements that agree merely because nothing was depreciated.
        EXPECT_GT(stated.depreciation, 0) << option;
        EXPECT_EQ(increase, stated.increase) << option;
        // A list has one column for what leaves and what wears off, whereas the balance statement
        // keeps the two apart.
        EXPECT_EQ(decrease, stated.decrease + stated.depreciation) << option;
        EXPECT_EQ(stated.opening + increase - decrease, stated.closing) << option;
    }
}

TEST_F(SampleStatements, TheSummariesAndTheAccountsAgreeWithTheBalanceStatements) {
    constexpr std::string_view summary = "sql/折總", accounts = "sql/acc";
    const Balance own = balance(1);
    make(13);
    EXPECT_EQ(total(accounts, "上_帳"), own.opening);
    EXPECT_EQ(total(accounts, "減_帳"), own.decrease);
    EXPECT_EQ(total(accounts, "減_計"), own.depreciation);
    EXPECT_EQ(total(accounts, "本_帳"), own.closing);
    make(4);
    // The accounts are still those that option 13 wrote; option 4 has filled the summary table
    // since.
    EXPECT_EQ(total(summary, "ba"), total(accounts, "本_原"));
    EXPECT_EQ(total(summary, "bb"), own.depreciation);
    EXPECT_EQ(total(summary, "bd"), own.closing);

    // These end with their total. Their book value of miscellaneous equipment is the snapshot's, and differs.
    for (const auto& [option, itsBalance] : {std::pair{3, 1}, {9, 5}, {12, 10}}) {
        // Taken before the summary is made, so that the summary is the last statement written when
        // its final record is read.
        const Decimal depreciation = balance(itsBalance).depreciation;
        make(option);
        EXPECT_EQ(column(summary, "bb").back(), depreciation) << option;
    }
}

}  // namespace
}  // namespace vurevidi::schoolfund
