/*
 * Computes the foundation's summary, increase lists and decrease list for one period and saves
 * them as work tables. RealPart takes land and buildings from the ledger, and MovablePart takes
 * books and equipment from batches, value changes and reductions; both write into one shared
 * Reports. Each adds to the closing, increase and decrease columns of the summary, and close then
 * adds the account-only amounts and derives the opening. It therefore has to run last, after both
 * parts.
 */
#include "foundation/reports.h"

#include <algorithm>
#include <map>
#include <optional>

namespace vurevidi::foundation {
namespace {

// Numbers with 111 begin with 1 but count as school buildings: 1201 is land, 1115 is not. Together
// with the next test this covers every number that begins with 1 or 2, and none twice.
bool isLand(const Text& number) {
    return number.beginsWith("1") && !number.beginsWith("111");
}
bool isSchoolBuilding(const Text& number) {
    return number.beginsWith("2") || number.beginsWith("111");
}
bool isBooks(const Text& number) {
    return number.beginsWith("503");
}

/// None for real property of another category.
std::optional<SummaryRow> realRowOf(const Text& number) {
    if (isLand(number)) return landRow;
    if (isSchoolBuilding(number)) return buildingsRow;
    return std::nullopt;
}

// Everything that is not a book counts as equipment, so a movable always has a summary row.
SummaryRow movableRowOf(const Text& number) {
    return isBooks(number) ? booksRow : equipmentRow;
}

/// Quantity times a value per unit, in whole 元.
Decimal amountOf(std::int64_t quantity, Decimal perUnit) {
    // Rounds the product, not the unit value: 3 at 33.4 give 100.2 and so 100, where rounding
    // first would give 99.
    return (Decimal(quantity) * perUnit).rounded();
}

Text joined(const Text& first, const Text& separator, const Text& second) {
    // The separator stays even when a part is blank, so 12 and an empty text joined by a hyphen
    // give 12-.
    return first.trimmed() + separator + second.trimmed();
}

std::vector<SummaryLine> emptySummary() {
    std::vector<SummaryLine> lines;
    // The summary is reached by index through SummaryRow, so the order of these captions has to
    // agree with it. The code below fills only the land, buildings, books and equipment rows.
    for (const char* item : {"校地", "校舍建築", "圖書儀器", "設備", "基金", "租賃權益改良物"})
        lines.push_back({.項 = item});
    return lines;
}

using ItemKey = std::pair<Text, Text>;

// The map points into the table, which must therefore outlive it and stay unchanged. Of several
// items with the same trimmed key, the first one is kept.
template <class Item>
std::map<ItemKey, const Item*> itemsByKey(const Table<Item>& items) {
    std::map<ItemKey, const Item*> found;
    for (const Item& item : items) found.try_emplace({item.編號.trimmed(), item.序.trimmed()}, &item);
    return found;
}

// Trims the key just as itemsByKey does, or padded numbers would not match. Gives null when the
// ledger line has no item record.
template <class Item>
const Item* itemOf(const std::map<ItemKey, const Item*>& items, const LedgerLine& line) {
    const auto found = items.find({line.編號.trimmed(), line.序.trimmed()});
    return found == items.end() ? nullptr : found->second;
}

/// The real property: its summary rows, its increase lists and its decreases.
class RealPart {
public:
    // Keeps references to the period, the reports and the ledger, and pointers to the items, so
    // all of them must live as long as this object.
    RealPart(const RealTables& tables, const Period& period, Reports& reports)
        : period_(period),
          reports_(reports),
          land_(itemsByKey(tables.land)),
          improvements_(itemsByKey(tables.improvements)),
          buildings_(itemsByKey(tables.buildings)),
          ledger_(tables.ledger) {}

    void fill() {
        for (const LedgerLine& line : ledger_) count(line);
        // The ledger need not be in date order, so both increase lists are sorted once all lines
        // are counted; lines of one date keep their ledger order. The decreases stay in ledger
        // order.
        std::ranges::stable_sort(reports_.land, {}, &LandIncrease::購置日期);
        std::ranges::stable_sort(reports_.buildings, {}, &BuildingIncrease::s1);
    }

private:
    // Sorts one ledger line into the columns by its date and the sign of s4. A number that begins
    // with neither 1 nor 2 passes through without any effect.
    void count(const LedgerLine& line) {
        const bool within = line.s1.isBetween(period_.start, period_.end);
        if (const auto row = realRowOf(line.編號)) {
            SummaryLine& summary = reports_.summary[*row];
            // The closing value takes every line up to the end, including those before the start
            // of the period. A line of -500 within the period lowers 現有 by 500 and, as a negative
            // is subtracted, raises 減少 by 500.
            if (line.s1 <= period_.end) summary.現有 += line.s4;
            if (within && line.s4.sign() > 0) summary.新增 += line.s4;
            if (within && line.s4.sign() < 0) summary.減少 -= line.s4;
        }
        if (!within) return;
        if (line.s4.sign() > 0) listIncrease(line);
        if (line.s4.sign() < 0) listDecrease(line);
    }

    // An increase without an item record is left off the list, although count has already added
    // its amount to the summary.
    void listIncrease(const LedgerLine& line) {
        if (line.編號.beginsWith("1")) {
            if (const Land* land = itemOf(land_, line)) {
                reports_.land.push_back({joined(land->a05本, "-", land->a05子), line.s1, line.s3, line.s4,
                                         line.s5, land->a02, land->a03,
                                         joined(land->a04段, "-", land->a04小段), land->a13});
            }
        }
        if (line.編號.beginsWith("2")) {
            if (const Building* building = itemOf(buildings_, line)) {
                reports_.buildings.push_back({joined(building->名稱, " ", line.s2), line.s1,
                                              building->F081 + building->F082, line.s4, line.s5,
                                              building->F071, joined(building->H011, "-", building->H012)});
            }
        }
        if (line.編號.beginsWith("111")) {
            if (const LandImprovement* improvement = itemOf(improvements_, line)) {
                const LandImprovement& at = *improvement;
                // An improvement has no F081 and F082 to add up, so it takes a zero in that place.
                // Its location is run together from five trimmed parts without separators.
                reports_.buildings.push_back({joined(at.品名, " ", line.s2), line.s1, Decimal(), line.s4, "",
                                              "",
                                              at.縣市.trimmed() + at.鄉鎮.trimmed() + at.段.trimmed() +
                                                  at.小段.trimmed() + at.地號.trimmed()});
            }
        }
    }

    void listDecrease(const LedgerLine& line) {
        // Unlike an increase, a decrease without an item record is still listed, with an empty
        // name.
        Text kind, name;
        if (isLand(line.編號)) {
            kind = "土地";
            if (const Land* land = itemOf(land_, line)) name = land->品名;
        } else if (line.編號.beginsWith("111")) {
            // Has the same kind as the buildings below, but a branch of its own because its name
            // comes from another table.
            kind = "校舍建築";
            if (const LandImprovement* improvement = itemOf(improvements_, line)) name = improvement->品名;
        } else if (line.編號.beginsWith("2")) {
            kind = "校舍建築";
            if (const Building* building = itemOf(buildings_, line)) name = building->品名;
        } else {
            return;
        }
        reports_.decreases.push_back({.項目 = kind,
                                      .品名 = name,
                                      .金額 = -line.s4,
                                      .原購日期 = line.s1,
                                      .減少原因 = line.s2,
                                      .董事會日期 = period_.board});
    }

    const Period& period_;
    Reports& reports_;
    std::map<ItemKey, const Land*> land_;
    std::map<ItemKey, const LandImprovement*> improvements_;
    std::map<ItemKey, const Building*> buildings_;
    const Table<LedgerLine>& ledger_;
};

// The text is also the sort key in inKindOrder, so changing a caption can change the printed
// order.
const char* decreaseKindOf(const Text& number) {
    return isBooks(number) ? "圖書儀器" : "設備財產";
}

/// The movables of the catalogue: the increases and decreases of the period, and the closing values.
class MovablePart {
public:
    MovablePart(const MovableTables& tables, const Period& period, Reports& reports)
        : tables_(tables), period_(period), reports_(reports), catalogue_(tables.catalogue) {
        // Batches and holdings are linked by inx. The first batch of a key is kept, while all
        // holdings of a key are collected in table order.
        for (const Batch& batch : tables.batches) batches_.try_emplace(batch.inx, &batch);
        for (const Holding& holding : tables.holdings) holdings_[holding.inx].push_back(&holding);
    }

    // The order of the steps sets the order of the rows: new batches stand before value increases,
    // and reductions before value decreases. The summary is built from sums alone and does not
    // depend on it.
    void fill() {
        addBatches();
        addValueChanges();
        addReductions();
        addValueDecreases();
    }

private:
    void addBatches() {
        for (const Batch& batch : tables_.batches) {
            const CatalogueItem* item = catalogue_.find(batch.編號);
            // A batch whose number is not in the catalogue is skipped entirely, in the summary as
            // well; the other steps treat their rows the same way.
            if (!item) continue;
            const bool within = batch.新日.isBetween(period_.start, period_.end);
            std::int64_t quantity = 0;
            // A batch without holdings gets an empty list here, so its quantity is 0 and it adds
            // nothing.
            for (const Holding* holding : holdings_[batch.inx]) {
                quantity += holding->數量;
                if (!within) continue;
                const MovableIncrease row{item->品名,
                                          batch.新日,
                                          holding->數量,
                                          amountOf(holding->數量, batch.單價),
                                          batch.補助,
                                          batch.編號,
                                          batch.廠牌.trimmed() + batch.型式.trimmed(),
                                          item->單位,
                                          holding->序1,
                                          holding->序2};
                reports_.movables.push_back(row);
                // Adds the rounded amount of the listed row itself, so the column equals the sum
                // of the list. Two holdings of 1 at 33.4 add 33 + 33 = 66 here.
                summaryOf(batch.編號).新增 += row.總價;
            }
            // Rounds once for the whole batch: 2 at 33.4 give 66.8 and so 67. Batches from before
            // the period count too, and addReductions later takes off what has left.
            if (batch.新日 <= period_.end) summaryOf(batch.編號).現有 += amountOf(quantity, batch.單價);
        }
    }

    /// Every value change counts in the closing value; an increase of the period is listed with the new
    /// property, as a decrease is with the decreases.
    void addValueChanges() {
        for (const ValueChange& change : tables_.valueChanges) {
            const CatalogueItem* item = catalogue_.find(change.編號);
            if (!item) continue;
            const Decimal amount = amountOf(change.數量, change.增單);
            // Signed: 2 units at -50 change the closing value by -100. The matching 100 under 減少
            // is added later, by addValueDecreases.
            if (change.增日 <= period_.end) summaryOf(change.編號).現有 += amount;
            if (change.增單.sign() <= 0 || !change.增日.isBetween(period_.start, period_.end)) continue;
            // A change whose batch is not found is still listed, with an empty model.
            const auto batch = batches_.find(change.inx);
            const Text model = batch == batches_.end()
                                   ? Text()
                                   : batch->second->廠牌.trimmed() + batch->second->型式.trimmed();
            reports_.movables.push_back({item->品名, change.增日, change.數量, amount, "", change.編號, model,
                                         item->單位, change.序1, change.序2});
            summaryOf(change.編號).新增 += amount;
        }
    }

    void addReductions() {
        std::vector<const Reduction*> reductions;
        for (const Reduction& reduction : tables_.reductions) {
            const CatalogueItem* item = catalogue_.find(reduction.編號);
            if (!item) continue;
            // Reductions from before the period also lower the closing value, but only those
            // within it go on to the list.
            if (reduction.減日 <= period_.end)
                summaryOf(reduction.編號).現有 -= amountOf(reduction.數量, reduction.單價);
            // The test for the batch is what allows at() in the loop below, which would throw for
            // an unknown key; likewise, only catalogued numbers reach that loop.
            if (reduction.減日.isBetween(period_.start, period_.end) && batches_.contains(reduction.inx))
                reductions.push_back(&reduction);
        }
        // Sorts pointers, so the table keeps its order. Reductions of one number stay in table
        // order.
        std::ranges::stable_sort(reductions, {}, [](const Reduction* reduction) { return reduction->編號; });
        for (const Reduction* reduction : reductions) {
            const CatalogueItem& item = catalogue_[reduction->編號];
            const Batch& batch = *batches_.at(reduction->inx);
            addDecrease({.項目 = decreaseKindOf(reduction->編號),
                         .品名 = item.品名,
                         .金額 = amountOf(reduction->數量, reduction->單價),
                         .數量 = reduction->數量,
                         .單位 = item.單位,
                         .原購日期 = batch.新日,
                         .減少原因 = reduction->減因,
                         .董事會日期 = period_.board,
                         .備註 = batch.補助},
                        reduction->編號);
        }
    }

    void addValueDecreases() {
        for (const ValueChange& change : tables_.valueChanges) {
            const CatalogueItem* item = catalogue_.find(change.編號);
            // Takes exactly the changes below zero within the period; those above zero were listed
            // by addValueChanges, and a change of zero appears in neither list.
            if (!item || change.增單.sign() >= 0 || !change.增日.isBetween(period_.start, period_.end))
                continue;
            addDecrease({.項目 = decreaseKindOf(change.編號),
                         .品名 = item->品名,
                         .金額 = amountOf(change.數量, -change.增單),
                         .數量 = change.數量,
                         .單位 = item->單位,
                         .原購日期 = change.增日,
                         .減少原因 = change.增因.left(20),
                         .董事會日期 = period_.board},
                        change.編號);
        }
    }

    // Both kinds of movable decreases pass through here, which keeps the summary column equal to
    // the listed amounts. The amount is added before the line is moved away.
    void addDecrease(DecreaseLine line, const Text& number) {
        summaryOf(number).減少 += line.金額;
        reports_.decreases.push_back(std::move(line));
    }

    SummaryLine& summaryOf(const Text& number) { return reports_.summary[movableRowOf(number)]; }

    const MovableTables& tables_;
    const Period& period_;
    Reports& reports_;
    CatalogueIndex catalogue_;
    std::map<BatchKey, const Batch*> batches_;
    std::map<BatchKey, std::vector<const Holding*>> holdings_;
};

/// What the accounts carry without item records counts in the closing values; the opening follows from
/// the closing and the period's changes.
void close(std::vector<SummaryLine>& summary, const Settings& settings) {
    const auto accountOnly = [&](BalanceClass balanceClass) {
        return settings.accountOnly(WorkArea::General, balanceClass).amount;
    };
    // These amounts enter the closing value only, never the increases or decreases, so they flow
    // into the opening value as well.
    summary[landRow].現有 += accountOnly(BalanceClass::Land);
    summary[buildingsRow].現有 +=
        accountOnly(BalanceClass::LandImprovements) + accountOnly(BalanceClass::Buildings);
    summary[booksRow].現有 += accountOnly(BalanceClass::Books);
    summary[equipmentRow].現有 +=
        accountOnly(BalanceClass::MotorVehicles) + accountOnly(BalanceClass::OtherTransport) +
        accountOnly(BalanceClass::OtherEquipment) + accountOnly(BalanceClass::Machinery);
    // A closing value of 1000 with decreases of 200 and increases of 300 gives an opening value of
    // 900. All three columns must be complete by now.
    for (SummaryLine& line : summary) line.原有 = line.現有 + line.減少 - line.新增;
}

}  // namespace

Reports foundationReports(const RealTables& real, const MovableTables& movables, const Settings& settings,
                          const Period& period) {
    Reports reports;
    // The rows must exist before the parts run, because they index into the summary without adding
    // to it. The real property comes first, so its decreases stand before those of the movables.
    reports.summary = emptySummary();
    RealPart(real, period, reports).fill();
    MovablePart(movables, period, reports).fill();
    close(reports.summary, settings);
    return reports;
}

Text periodLine(const Period& period) {
    return "申報範圍：自 " + Text(period.start.rocText()) + " 至 " + Text(period.end.rocText());
}

void buildReports(DataRoot& root, const Period& period) {
    const RealTables real(root, WorkArea::General, Marked::Shown);
    const MovableTables movables(root, WorkArea::General, Marked::Shown);
    // Everything is computed before the first save. The settings are saved with the period's text,
    // so they and the work tables describe the same period.
    Reports reports = foundationReports(real, movables, settings(root), period);
    updateSettings(root, [&](Settings& record) { record.法人 = periodLine(period); });
    saveWorkRows(root, summaryWorkTable, std::move(reports.summary));
    saveWorkRows(root, decreaseWorkTable, std::move(reports.decreases));
    saveWorkRows(root, landWorkTable, std::move(reports.land));
    saveWorkRows(root, buildingWorkTable, std::move(reports.buildings));
    saveWorkRows(root, movableWorkTable, std::move(reports.movables));
}

// Works on its own copy, so the saved rows keep the order in which they were built. Decreases of
// one kind also keep that order among themselves.
std::vector<DecreaseLine> inKindOrder(std::vector<DecreaseLine> decreases) {
    std::ranges::stable_sort(decreases, {}, &DecreaseLine::項目);
    return decreases;
}

}  // namespace vurevidi::foundation
