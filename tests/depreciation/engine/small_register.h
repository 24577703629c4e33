#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "depreciation/engine/builders.h"
#include "records/catalogue.h"
#include "records/property_number.h"
#include "records/real.h"
#include "support/printers.h"

namespace vurevidi::depreciation {

inline Date day(const char* roc) {
    return Date::parseRoc(roc).value();
}

/// A register in memory, under the school-fund regime without residual until a test says otherwise.
struct SmallRegister : testing::Test {
    Policy policy;
    std::vector<CatalogueItem> catalogue;
    std::vector<Batch> batches;
    std::vector<Holding> holdings;
    std::vector<Reduction> reductions;
    std::vector<ValueChange> changes;
    std::vector<Land> land;
    std::vector<LandImprovement> improvements;
    std::vector<Building> buildings;
    std::vector<LedgerLine> ledger;

    IndexedRegister assets() const {
        return {{catalogue, batches, holdings, reductions, changes, land, improvements, buildings, ledger},
                policy};
    }
    AssetEntries at(const char* date) const { return 折舊計算_批次(assets(), day(date)); }

    /// Writes the register into the data root as work area 1.
    void storeIn(DataRoot& root) const {
        constexpr WorkArea area = WorkArea::General;
        Transaction transaction(root);
        catalogueTable.write(root, area, catalogue);
        batchTable.write(root, area, batches);
        holdingTable.write(root, area, holdings);
        reductionTable.write(root, area, reductions);
        valueChangeTable.write(root, area, changes);
        landTable.write(root, area, land);
        improvementTable.write(root, area, improvements);
        buildingTable.write(root, area, buildings);
        ledgerTable.write(root, area, ledger);
        transaction.commit();
    }

    /// Starts a batch of five years' life, entered on the day of its purchase. The next three add to it.
    void buy(const Text& number, BatchKey inx, const char* date, Decimal price) {
        batches.push_back(
            {.inx = inx, .編號 = number, .新日 = day(date), .購日 = day(date), .單價 = price, .年限 = 5});
    }
    void hold(SerialRange range, const Text& source = {}) { addTo(holdings, range).來源 = source; }
    Reduction& reduce(SerialRange range, const char* date) {
        addTo(reductions, range).減日 = day(date);
        return reductions.back();
    }
    void change(SerialRange range, const char* date, Decimal perUnit) {
        addTo(changes, range).增日 = day(date);
        changes.back().增單 = perUnit;
    }

    /// A ledger line of the item with serial 0001.
    void book(const Text& number, const char* date, const Text& kind, Decimal amount,
              const Text& funding = {}) {
        ledger.push_back(
            {.編號 = number, .序 = "0001", .s1 = day(date), .s4 = amount, .s5 = funding, .s6 = kind});
    }

private:
    template <class Row>
    Row& addTo(std::vector<Row>& rows, SerialRange range) {
        rows.push_back({.inx = batches.back().inx, .編號 = batches.back().編號});
        setRange(rows.back(), range);
        return rows.back();
    }
};

/// Each row as one line of the named fields, with "|" between them.
template <RowType Row>
std::vector<std::string> shown(const std::vector<Row>& rows, const std::vector<std::string>& fields) {
    std::vector<std::string> lines;
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& field : fields) line += "|" + fieldValue(row, field).text().utf8();
        lines.push_back(line.substr(1));
    }
    return lines;
}

inline std::vector<std::string> figures(const AssetEntries& entries) {
    return shown(entries, {"表單別", "序號", "數量", "金額", "本月折舊", "累計折舊"});
}

}  // namespace vurevidi::depreciation
