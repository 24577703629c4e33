/*
 * Builds a small school's registers for the report tests and reads back what the reports make of
 * them. The row helpers work on the area that the settings name at that moment, so chooseArea
 * redirects the calls after it. Rows hang together through two members: enter remembers the batch
 * that hold, reduce and change add to, and own remembers the item that book writes ledger lines
 * for. A report is then built, after which balance and cellsIn read the figures it stored.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "records/balances.h"
#include "records/movable.h"
#include "records/property_number.h"
#include "records/real.h"
#include "records/settings.h"
#include "reports/periodic/statement.h"
#include "support/driver.h"
#include "support/rows.h"

namespace vurevidi::periodic {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Empty text has to parse as well, since a test books a line without a date.
inline Date day(const char* roc) {
    return Date::parseRoc(roc).value();
}

inline const Period secondQuarter{day("111/04/01"), day("111/06/30")};

using test::shown;

/// An installation with empty catalogues and registers, which a test fills row by row.
class SmallSchool : public testing::Test, public test::Driver {
protected:
    SmallSchool() {
        for (const WorkArea each : workAreas) catalogueTable(root, each).clear();
        updateSettings(root, [](Settings& stored) {
            stored.校名 = "青嵐高中";
            stored.機關代號 = "A1234";
        });
    }

    WorkArea area() { return currentArea(root); }
    void chooseArea(WorkArea chosen) {
        updateSettings(root, [&](Settings& stored) { stored.run = int(chosen); });
    }
    void setAccountOnly(WorkArea where, BalanceClass balanceClass, AccountOnlyBalance balance) {
        updateSettings(root, [&](Settings& stored) { stored.accountOnly(where, balanceClass) = balance; });
    }

    /// Adds a catalogue row, unless the number has one.
    void name(const Text& number, const Text& itemName = "品名", const Text& unit = "件", int life = 0) {
        Table<CatalogueItem>& catalogue = catalogueTable(root, area());
        // The first name stays: enter and own call this with the default name, so a test that
        // wants another one has to name the number before them.
        if (!catalogue.find([&](const CatalogueItem& item) { return item.編號 == number; })) {
            // The row takes the life before the unit, unlike the parameters.
            catalogue.append({number, itemName, life, unit});
        }
    }
    // Belongs after enter or own, which would add the row again.
    void unname(const Text& number) {
        catalogueTable(root, area()).removeIf([&](const CatalogueItem& item) { return item.編號 == number; });
    }

    /// Starts a batch, bought on the day of its entry unless `more` says otherwise. The next three add to it.
    void enter(const Text& number, const char* date, Decimal price, Batch more = {}) {
        name(number);
        more.inx = batch_.inx + 1;
        more.編號 = number;
        more.新日 = day(date);
        // A batch entered on 111/04/03 without a purchase date is thus reported as bought on
        // 1110403.
        if (more.購日.isEmpty()) more.購日 = more.新日;
        more.單價 = price;
        // Remembers the finished batch as well, so that the rows added next can copy its inx and
        // 編號.
        batchTable(root, area()).append(batch_ = more);
    }
    void hold(SerialRange range, const Holding& more = {}) { addTo(holdingTable, range, more); }
    // The value is per unit: {1, 3} at 90.5 takes off 271.5.
    void reduce(SerialRange range, const char* date, Decimal unitValue, Reduction more = {}) {
        more.減日 = day(date);
        more.單價 = unitValue;
        addTo(reductionTable, range, more);
    }
    // Also per unit, and negative for a loss: -10 over {1, 3} takes off 30.
    void change(SerialRange range, const char* date, Decimal perUnit, ValueChange more = {}) {
        more.增日 = day(date);
        more.增單 = perUnit;
        addTo(valueChangeTable, range, more);
    }
    /// A batch with one holding.
    void buy(const Text& number, const char* date, Decimal price, SerialRange range = {1, 1}) {
        enter(number, date, price);
        hold(range);
    }

    /// Registers a parcel, land improvement or building. `book` then writes its ledger.
    template <class Item>
    void own(const AreaTable<Item>& table, const Item& item) {
        name(item.編號);
        table(root, area()).append(item);
        // The next own replaces this, so an item's ledger has to be written before another item is
        // registered.
        line_ = {.編號 = item.編號, .序 = item.序};
    }
    void book(const char* date, const Text& kind, Decimal amount, Decimal squareMetres = 0,
              const Text& summary = {}, const Text& funding = {}) {
        // The row takes the area before the amount, the other way round from the parameters.
        ledgerTable(root, area())
            .append({line_.編號, line_.序, day(date), summary, squareMetres, amount, funding, kind});
    }

    Report statement(int option, Period period = secondQuarter) {
        return buildStatement(root, {option, period});
    }
    std::string pagesOf(Report report) { return Document(std::move(report), {}).text(); }

    /// Opening, increase, decrease and closing of a stored balance row; `measure` is 數, 值 or 面.
    std::string balance(const Text& key, const std::string& measure) {
        const Table<CategoryBalance>& table = categoryBalances(root);
        // A key without a row makes value() throw, so a missing row cannot pass for one of zeros.
        const RowId id = table.find([&](const CategoryBalance& row) { return row.inx == key; }).value();
        return shown(RowSet::of(table[id]),
                     {"上" + measure, "增" + measure, "減" + measure, "結" + measure})[0];
    }

    /// The stored print record's cells of one column that are not zero: "11=2 12=500".
    std::string cellsIn(char column) {
        const BalanceCells& cells = balanceCells(root)[0];
        std::string filled;
        const auto list = [&](const auto& lines) {
            for (const std::string line : lines) {
                const Decimal figure = cells.cell(column, line);
                if (!figure.isZero()) filled += (filled.empty() ? "" : " ") + line + "=" + figure.toString();
            }
        };
        // Counts and values have separate sets of lines, so the column decides which set is
        // walked.
        if (BalanceCells::countColumns.find(column) != std::string_view::npos) {
            list(BalanceCells::countLines);
        } else {
            list(BalanceCells::valueLines);
        }
        return filled;
    }

private:
    // Stamps a copy of the row with the remembered batch, overwriting any inx and 編號 the caller
    // had set. A row added before the first enter would belong to no batch.
    template <class Row>
    void addTo(const AreaTable<Row>& table, SerialRange range, Row row) {
        row.inx = batch_.inx;
        row.編號 = batch_.編號;
        setRange(row, range);
        table(root, area()).append(row);
    }

    // One for the whole fixture, not one per work area: inx counts on after chooseArea.
    Batch batch_;
    LedgerLine line_;
};

}  // namespace vurevidi::periodic
