#include "depreciation/software/batch.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "depreciation/engine/entry.h"
#include "records/property_number.h"

namespace vurevidi::software {
namespace {

using depreciation::rocMonthText;

constexpr int sourceWidth = 10;

Text serialsOf(const Text& first, const Text& last) {
    return first.trimmed() + "-" + last.trimmed();
}

/// The register joined as the rows need it, each join looked up in an index.
class Joined {
public:
    Joined(const SoftwareRows& rows, Date monthStart, BatchOptions options) : index_(rows) {
        std::set<std::pair<RangeOf, std::int64_t>> reducedBefore;
        if (!options.keepsReduced) {
            for (const SoftwareReduction& reduction : rows.reductions) {
                if (reduction.減日 < monthStart)
                    reducedBefore.insert({rangeKeyOf(reduction), reduction.數量});
            }
        }
        for (const SoftwareHolding& holding : rows.holdings) {
            if (!reducedBefore.contains({rangeKeyOf(holding), holding.數量})) held_.insert(&holding);
        }
        for (const SoftwareBatch& batch : rows.batches) {
            const auto [place, isNew] = heldByBatch_.try_emplace(software::batchOf(batch));
            if (!isNew) continue;
            for (const SoftwareHolding* holding : index_.holdingsOf(software::batchOf(batch))) {
                if (held_.contains(holding)) place->second.push_back(holding);
            }
        }
    }

    const SoftwareCatalogueItem* itemOf(const Text& number) const { return index_.itemOf(number); }
    template <class Row>
    const SoftwareBatch* batchOf(const Row& row) const {
        return index_.batchOf(software::batchOf(row));
    }
    /// Whether a reduction before the month took exactly the holding's serials and units. Where the reduced
    /// stay, none is.
    bool isReducedBefore(const SoftwareHolding& holding) const { return !held_.contains(&holding); }
    /// The batch's holdings that are still held as the month begins, by start serial.
    std::span<const SoftwareHolding* const> heldOf(const SoftwareBatch& batch) const {
        const auto held = heldByBatch_.find(software::batchOf(batch));
        if (held == heldByBatch_.end()) return {};
        return held->second;
    }
    /// The source of the holding that holds the reduced serials.
    Text sourceOf(const SoftwareReduction& reduction) const {
        const SoftwareHolding* holding = index_.holdingContaining(reduction);
        return holding ? holding->來源.left(sourceWidth) : Text();
    }
    Decimal rateOf(const Text& number) const {
        const SoftwareCatalogueItem* item = itemOf(number);
        return item ? item->殘值 : Decimal();
    }

private:
    using RangeOf = std::tuple<BatchKey, Text, Text, Text>;

    template <class Row>
    static RangeOf rangeKeyOf(const Row& row) {
        return {row.inx, row.編號.trimmed(), row.序1.trimmed(), row.序2.trimmed()};
    }

    RegisterIndex index_;
    /// The holdings that are not reduced before the month; `heldByBatch_` lists the same by batch.
    std::set<const SoftwareHolding*> held_;
    std::map<BatchOf, std::vector<const SoftwareHolding*>> heldByBatch_;
};

struct Computation {
    const SoftwareRows& rows;
    Date date;

    Amortisation of(const SoftwareCost& cost) const { return 軟體折舊計算35(cost, date, rows.基準日); }

    void setFigures(SoftwareEntry& entry, const SoftwareCost& cost) const {
        const Amortisation figures = of(cost);
        entry.末月月份 = rocMonthText(figures.末月月份);
        entry.殘值 = figures.殘值;
        entry.每月折舊 = figures.每月折舊;
        entry.本月折舊 = figures.本月折舊;
        entry.末月折舊 = figures.末月折舊;
        entry.累計折舊 = figures.累計折舊;
    }
    /// A reversal books the negated figures, and nothing else of the computation.
    void setReversed(SoftwareEntry& entry, const SoftwareCost& cost) const {
        const Amortisation figures = of(cost);
        entry.本月折舊 = -figures.本月折舊;
        entry.累計折舊 = -figures.累計折舊;
    }
};

void addAcquisitions(SoftwareEntries& entries, const SoftwareRows& rows, const Joined& joined,
                     const Computation& computation) {
    const Month month(computation.date);
    using GroupKey = std::tuple<Text, BatchKey, Text, Decimal>;
    std::map<GroupKey, SoftwareEntry> groups;
    for (const SoftwareHolding& holding : rows.holdings) {
        const SoftwareBatch* batch = joined.batchOf(holding);
        if (!batch || batch->新日 > computation.date) continue;
        const SoftwareCatalogueItem* item = joined.itemOf(batch->編號);
        if (!item) continue;
        if (joined.isReducedBefore(holding)) continue;

        const Text source = holding.來源.left(sourceWidth);
        const auto [place, isNew] =
            groups.try_emplace({batch->編號.trimmed(), batch->inx, source.trimmed(), batch->單價});
        SoftwareEntry& entry = place->second;
        if (isNew) {
            entry = {.編號 = batch->編號,
                     .inx = batch->inx,
                     .序號 = serialsOf(holding.序1, holding.序2),
                     .財產名稱 = item->品名,
                     .軟體名稱 = batch->軟體名稱,
                     .廠牌 = batch->廠牌,
                     .購置日期 = batch->購日,
                     .入帳日期 = batch->新日,
                     .單價 = batch->單價,
                     .年限 = batch->年限,
                     .單位 = item->單位,
                     .表單別 = "增加",
                     .公用區分 = batch->公用,
                     .來源區分 = source,
                     .經費來源 = batch->補助,
                     .殘值百分比 = item->殘值,
                     .單據日期 = batch->新日,
                     .單據號碼 = batch->新號,
                     .傳票號碼 = batch->新傳號};
        } else {
            // The greatest start serial with the greatest end serial.
            const Text first = std::max(entry.序號.left(serialDigits), holding.序1.trimmed());
            const Text last = std::max(entry.序號.mid(serialDigits + 1), holding.序2.trimmed());
            entry.序號 = serialsOf(first, last);
        }
        entry.數量 += holding.數量;
    }
    for (auto& [key, entry] : groups) {
        entry.金額 = (entry.單價 * entry.數量).rounded();
        if (Month(entry.入帳日期) == month) {
            entry.本月數量 = entry.數量;
            entry.本月金額 = entry.金額;
        }
        computation.setFigures(entry, {.資料日期 = entry.購置日期,
                                       .入帳月份 = entry.入帳日期,
                                       .原值 = entry.單價.rounded(),
                                       .數量 = entry.數量,
                                       .使用年限 = entry.年限,
                                       .殘值百分比 = entry.殘值百分比});
        entries.push_back(std::move(entry));
    }
}

/// What a value change books over `units` of its range: over its batch's life from the batch's entry, longer
/// by the months to the change, or, where the reduced stay, over what the batch's life has left after it. A
/// change that comes after its batch's life has ended is written off whole in the month after its own.
void setChangeFigures(SoftwareEntry& entry, const SoftwareBatch& batch, std::int64_t units,
                      const Computation& computation, BatchOptions options) {
    const bool fromEntry = !options.keepsReduced;
    computation.setFigures(entry, {.資料日期 = fromEntry ? batch.新日 : entry.增日,
                                   .入帳月份 = fromEntry ? entry.增日 : batch.新日,
                                   .isValueChange = true,
                                   .原值 = entry.單價.rounded(),
                                   .數量 = units,
                                   .使用年限 = batch.年限,
                                   .殘值百分比 = entry.殘值百分比});
    // Where the batch's acquisition row would end; so a change whose batch has no acquisition row among the
    // entries is written off late all the same.
    const Month batchEnds = Month(batch.購日) + batch.年限 * monthsPerYear;
    if (options.keepsReduced || !(rocMonthText(Month(entry.增日)) > rocMonthText(batchEnds))) return;
    entry.末月月份 = {};
    entry.末月折舊 = entry.每月折舊 = 0;
    const int months = Month(computation.date) - Month(entry.增日);
    entry.累計折舊 = months <= 0 ? Decimal() : entry.金額 - entry.殘值;
    entry.本月折舊 = months == 1 ? entry.累計折舊 : Decimal();
}

/// A value change counts the copies of its range that its batch still holds as the month begins, and takes
/// the property source of the first holding among them.
void addChanges(SoftwareEntries& entries, const SoftwareRows& rows, const Joined& joined,
                const Computation& computation, BatchOptions options) {
    for (const SoftwareValueChange& change : rows.changes) {
        if (change.增日 > computation.date) continue;
        const SoftwareBatch* batch = joined.batchOf(change);
        const SoftwareCatalogueItem* item = joined.itemOf(change.編號);
        if (!batch || !item) continue;
        const std::span<const SoftwareHolding* const> held = joined.heldOf(*batch);
        const SerialRange range = rangeOf(change);
        const std::int64_t units = copiesIn(held, range);
        if (units == 0) continue;
        const auto first = std::ranges::find_if(
            held, [&](const SoftwareHolding* holding) { return rangeOf(*holding).overlaps(range); });

        SoftwareEntry& entry =
            entries.emplace_back(SoftwareEntry{.編號 = change.編號,
                                               .inx = change.inx,
                                               .序號 = serialsOf(change.序1, change.序2),
                                               .財產名稱 = item->品名,
                                               .軟體名稱 = batch->軟體名稱,
                                               .廠牌 = batch->廠牌,
                                               .購置日期 = (Month(batch->新日) + 1).firstDay(),
                                               .入帳日期 = batch->新日,
                                               .金額 = (change.增單 * units).rounded(),
                                               .單價 = change.增單,
                                               .年限 = batch->年限,
                                               .表單別 = "增減",
                                               .公用區分 = batch->公用,
                                               .來源區分 = (*first)->來源.left(sourceWidth),
                                               .增日 = change.增日,
                                               .殘值百分比 = item->殘值,
                                               .單據日期 = change.增日,
                                               .單據號碼 = change.增號,
                                               .傳票號碼 = change.增傳號,
                                               .增減值數量 = units});
        setChangeFigures(entry, *batch, units, computation, options);
    }
}

/// The serials of "00001-00005".
SerialRange rangeNamed(const Text& serials) {
    return {serials.left(serialDigits).toInt(), serials.mid(serialDigits + 1).toInt()};
}

void addReversals(SoftwareEntries& entries, const SoftwareRows& rows, const Joined& joined,
                  const Computation& computation, BatchOptions options) {
    const Date from = options.keepsReduced ? Date() : Month(computation.date).firstDay();
    std::vector<const SoftwareReduction*> reductions;
    for (const SoftwareReduction& reduction : rows.reductions) {
        if (reduction.減日 >= from && reduction.減日 <= computation.date && joined.batchOf(reduction))
            reductions.push_back(&reduction);
    }
    std::ranges::stable_sort(reductions, [](const SoftwareReduction* a, const SoftwareReduction* b) {
        return std::tuple(a->編號.trimmed(), a->序1.trimmed()) <
               std::tuple(b->編號.trimmed(), b->序1.trimmed());
    });

    // The rows that a reduction takes copies from, and how many copies each has left as the reductions of
    // the month are taken one after another.
    std::map<BatchOf, std::vector<std::size_t>> changeRows;
    std::map<std::pair<BatchOf, Text>, std::size_t> acquisitionRows;
    std::map<std::size_t, std::int64_t> copiesLeft;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const SoftwareEntry& entry = entries[row];
        if (entry.表單別 == "增減") {
            changeRows[batchOf(entry)].push_back(row);
            copiesLeft[row] = entry.增減值數量;
        } else {
            acquisitionRows.try_emplace({batchOf(entry), entry.來源區分.trimmed()}, row);
            copiesLeft[row] = entry.數量;
        }
    }
    // What a row takes back for `copies` of the `left` it has: what it books over all of them less what it
    // books over those that stay, so that the copies that stay go on from exactly what is left. Taking all
    // that are left takes back all that the row booked.
    const auto takeBack = [](SoftwareEntry& reversal, std::int64_t& left, std::int64_t copies,
                             const auto& bookedOver) {
        const std::int64_t staying = std::max<std::int64_t>(left - copies, 0);
        const SoftwareEntry all = bookedOver(left), stay = bookedOver(staying);
        reversal.本月折舊 = -(all.本月折舊 - stay.本月折舊);
        reversal.累計折舊 = -(all.累計折舊 - stay.累計折舊);
        left = staying;
        return all.金額 - stay.金額;
    };

    for (const SoftwareReduction* reduction : reductions) {
        const SoftwareBatch& batch = *joined.batchOf(*reduction);
        const Decimal rate = joined.rateOf(batch.編號);
        const SoftwareEntry common{.編號 = reduction->編號,
                                   .inx = reduction->inx,
                                   .序號 = serialsOf(reduction->序1, reduction->序2),
                                   .入帳日期 = batch.新日,
                                   .年限 = batch.年限,
                                   .表單別 = "減損",
                                   .公用區分 = batch.公用,
                                   .來源區分 = joined.sourceOf(*reduction),
                                   .減日 = reduction->減日,
                                   .單據日期 = reduction->減日,
                                   .單據號碼 = reduction->減號};
        // Each change row that shares serials with the reduction gives back their share of what it booked.
        for (const std::size_t row : changeRows[batchOf(batch)]) {
            const std::int64_t shared = rangeNamed(entries[row].序號).sharedCount(rangeOf(*reduction));
            std::int64_t& left = copiesLeft[row];
            if (shared <= 0 || left <= 0) continue;
            // A copy, since the reversals grow the entries.
            const SoftwareEntry change = entries[row];
            SoftwareEntry& reversal = entries.emplace_back(common);
            reversal.購置日期 = change.購置日期;
            reversal.單價 = change.單價;
            reversal.傳票號碼 = change.傳票號碼;
            reversal.金額 = -takeBack(reversal, left, shared, [&](std::int64_t copies) {
                SoftwareEntry over = change;
                over.金額 = (change.單價 * copies).rounded();
                setChangeFigures(over, batch, copies, computation, options);
                return over;
            });
        }
        SoftwareEntry& entry = entries.emplace_back(common);
        entry.購置日期 = batch.購日;
        entry.單價 = batch.單價.rounded();
        entry.金額 = -(entry.單價 * reduction->數量);
        entry.數量 = -reduction->數量;
        entry.傳票號碼 = reduction->減傳號;
        if (options.keepsReduced) {
            if (const SoftwareCatalogueItem* item = joined.itemOf(batch.編號)) entry.財產名稱 = item->品名;
            entry.軟體名稱 = batch.軟體名稱;
            entry.廠牌 = batch.廠牌;
        }
        const SoftwareCost cost{.資料日期 = batch.購日,
                                .入帳月份 = batch.新日,
                                .原值 = entry.單價,
                                .數量 = reduction->數量,
                                .使用年限 = batch.年限,
                                .殘值百分比 = rate};
        const auto group = acquisitionRows.find({batchOf(batch), entry.來源區分.trimmed()});
        std::int64_t* left = group == acquisitionRows.end() ? nullptr : &copiesLeft[group->second];
        if (!left || *left < reduction->數量) {
            // No line holds these copies: they give back what they booked by themselves.
            computation.setReversed(entry, cost);
            continue;
        }
        takeBack(entry, *left, reduction->數量, [&](std::int64_t copies) {
            SoftwareEntry over;
            SoftwareCost part = cost;
            part.數量 = copies;
            computation.setFigures(over, part);
            return over;
        });
    }
}

}  // namespace

Fields SoftwareEntry::leadingFields() const {
    return {FIELD(編號, 11),     FIELD(inx, 10),      FIELD(序號, 11),     FIELD(財產名稱, 30),
            FIELD(軟體名稱, 50), FIELD(廠牌, 50),     FIELD(購置日期),     FIELD(入帳日期),
            FIELD(金額, 15),     FIELD(單價, 16, 4),  FIELD(數量, 10),     FIELD(本月數量, 10),
            FIELD(本月金額, 15), FIELD(年限, 2),      FIELD(單位, 8),      FIELD(殘值, 15),
            FIELD(末月月份, 5),  FIELD(每月折舊, 15), FIELD(本月折舊, 15), FIELD(末月折舊, 15),
            FIELD(累計折舊, 15), FIELD(表單別, 4),    FIELD(公用區分, 6)};
}

Fields SoftwareEntry::withTrailingFields(Fields fields) const {
    fields.insert(fields.end(),
                  {FIELD(殘值百分比, 4, 2), FIELD(單據日期), FIELD(單據號碼, 12), FIELD(傳票號碼, 10)});
    return fields;
}

Fields SoftwareEntry::fields() const {
    Fields fields = leadingFields();
    fields.insert(fields.end(), {FIELD(來源區分, 10), FIELD(經費來源, 60), FIELD(增日), FIELD(減日)});
    return withTrailingFields(std::move(fields));
}

Fields KeptSoftwareEntry::fields() const {
    Fields fields = leadingFields();
    fields.insert(fields.end(), {FIELD(財產來源, 8), FIELD(教育部, 6), FIELD(來源, 10), FIELD(增日)});
    return withTrailingFields(std::move(fields));
}

SoftwareEntries 軟體折舊計算_批次(const SoftwareRows& rows, Date 計算日期, BatchOptions options) {
    const Joined joined(rows, Month(計算日期).firstDay(), options);
    const Computation computation{rows, 計算日期};
    SoftwareEntries entries;
    addAcquisitions(entries, rows, joined, computation);
    addChanges(entries, rows, joined, computation, options);
    addReversals(entries, rows, joined, computation, options);
    return entries;
}

std::vector<KeptSoftwareEntry> 軟體折舊計算_批次_保留報廢(const SoftwareRows& rows, Date 計算日期) {
    constexpr std::size_t propertySourceWidth = 8;
    std::vector<KeptSoftwareEntry> kept;
    for (SoftwareEntry& entry : 軟體折舊計算_批次(rows, 計算日期, {.keepsReduced = true})) {
        // An acquisition names its source as 來源, a change and a reversal of copies as both 財產來源 and
        // 來源, a change's reversal as 財產來源 alone.
        const bool isAcquisition = entry.表單別 == "增加";
        const bool namesBoth = entry.表單別 == "增減" || (entry.表單別 == "減損" && entry.數量 != 0);
        KeptSoftwareEntry& row = kept.emplace_back(KeptSoftwareEntry{std::move(entry)});
        row.公用區分 = {};
        if (!isAcquisition) row.財產來源 = row.來源區分.left(propertySourceWidth);
        if (isAcquisition || namesBoth) row.來源 = row.來源區分;
    }
    return kept;
}

}  // namespace vurevidi::software
