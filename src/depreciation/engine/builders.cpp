#include "depreciation/engine/builders.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>

#include "common/value/threads.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/movable_entries.h"
#include "depreciation/engine/real_entries.h"

namespace vurevidi::depreciation {
namespace {

/// The rows that one run turns into entries, each list in the order of its entries.
struct Scope {
    std::span<const RealItem* const> realItems;
    std::span<const Batch* const> batches;
    std::span<const ValueChange* const> valueChanges;
    std::span<const Reduction* const> reductions;
};

template <class Rows>
auto addressesOf(const Rows& rows) {
    std::vector<const typename Rows::value_type*> addresses;
    addresses.reserve(rows.size());
    for (const auto& row : rows) addresses.push_back(&row);
    return addresses;
}

void append(AssetEntries& entries, AssetEntries more) {
    std::ranges::move(more, std::back_inserter(entries));
}

void describeBatch(AssetEntry& entry, const Batch& batch) {
    entry.公用區分 = fitted(batch.公用, AssetEntry::publicUseWidth);
    entry.方式 = fitted(batch.新因, AssetEntry::methodWidth);
}

/// A holding's cost in whole 元, as the register and the worksheet count it.
Decimal costOf(const Batch& batch, std::int64_t units) {
    return (batch.單價 * units).rounded();
}

/// The batch's holdings in the month, each run of those of one property source in turn.
template <class Visit>
void eachSourceOf(const Computation& run, const Batch& batch, std::vector<const Holding*>& held,
                  Visit visit) {
    holdingsInMonth(run, batch, held);
    std::ranges::sort(held, {}, &Holding::來源);
    for (auto next = held.begin(); next != held.end();) {
        const auto first = next;
        while (next != held.end() && (*next)->來源 == (*first)->來源) ++next;
        visit(std::span(first, next));
    }
}

/// The entry of one property source among the batch's holdings. Its cost is that of its holdings, so that a
/// reduction takes exactly the cost of the holding that leaves. `Into` is a list or a place counted out.
template <class Into>
void addAcquisition(const Computation& run, const Batch& batch, std::span<const Holding* const> ofSource,
                    Into& entries) {
    const Holding *lowest = ofSource.front(), *highest = ofSource.front();
    std::int64_t units = 0;
    Decimal cost;
    for (const Holding* holding : ofSource) {
        if (holding->序1 < lowest->序1) lowest = holding;
        if (holding->序2 > highest->序2) highest = holding;
        units += holding->數量;
        cost += costOf(batch, holding->數量);
    }
    AssetEntry& entry = entries.emplace_back(acquisitionEntry(run, batch, lowest->來源, units));
    entry.金額 = cost;
    entry.序號 = serialsText(lowest->序1, highest->序2);
    describeBatch(entry, batch);
    depreciate(entry, run, batch, batch.購日, units);
}

/// Entries that go one after another into a place already made for them.
struct Place {
    AssetEntry* next;
    AssetEntry& emplace_back(AssetEntry entry) { return *next++ = std::move(entry); }
};

/// What a stretch of batches holds in the month: the holdings of each property source of each batch in
/// turn, as `eachSourceOf` gives them.
struct SourcesOfStretch {
    std::vector<const Holding*> holdings;
    /// How many holdings each source has, and how many sources each batch.
    std::vector<std::uint32_t> holdingsOfSource, sourcesOfBatch;
};

/// One entry for each property source among each batch's holdings, in the order of the batches. A batch's
/// entries come from its own rows alone, so a long list is made in stretches on several threads: each
/// stretch first finds its sources, and then makes their entries in its own place of the list. So the
/// entries are the same, in the same order, as one thread makes, and take no memory beside the list.
void addAcquisitions(const Computation& run, std::span<const Batch* const> batches, AssetEntries& entries) {
    constexpr std::size_t perStretch = 1024;
    const std::size_t stretches = (batches.size() + perStretch - 1) / perStretch;
    const auto stretchOf = [&](std::size_t stretch) {
        return batches.subspan(stretch * perStretch,
                               std::min(perStretch, batches.size() - stretch * perStretch));
    };
    std::vector<const Holding*> held;
    if (stretches <= 1) {
        for (const Batch* batch : batches) {
            eachSourceOf(run, *batch, held,
                         [&](auto ofSource) { addAcquisition(run, *batch, ofSource, entries); });
        }
        return;
    }
    std::vector<SourcesOfStretch> sources(stretches);
    onThreads(stretches, [&](std::size_t stretch) {
        SourcesOfStretch& found = sources[stretch];
        std::vector<const Holding*> held;
        for (const Batch* batch : stretchOf(stretch)) {
            std::uint32_t count = 0;
            eachSourceOf(run, *batch, held, [&](std::span<const Holding* const> ofSource) {
                found.holdings.insert(found.holdings.end(), ofSource.begin(), ofSource.end());
                found.holdingsOfSource.push_back(std::uint32_t(ofSource.size()));
                ++count;
            });
            found.sourcesOfBatch.push_back(count);
        }
    });
    std::vector<std::size_t> starts{entries.size()};
    for (const SourcesOfStretch& found : sources)
        starts.push_back(starts.back() + found.holdingsOfSource.size());
    // Fresh pages for the new entries are waited for side by side before one thread makes them blank.
    if (starts.back() <= entries.capacity())
        touchFreshMemory(entries.data() + entries.size(),
                         (starts.back() - entries.size()) * sizeof(AssetEntry));
    entries.resize(starts.back());
    onThreads(stretches, [&](std::size_t stretch) {
        const SourcesOfStretch& found = sources[stretch];
        Place into{entries.data() + starts[stretch]};
        std::span<const Holding* const> rest = found.holdings;
        auto sizes = found.holdingsOfSource.begin();
        auto batch = stretchOf(stretch).begin();
        for (const std::uint32_t count : found.sourcesOfBatch) {
            for (std::uint32_t source = 0; source < count; ++source, ++sizes) {
                addAcquisition(run, **batch, rest.first(*sizes), into);
                rest = rest.subspan(*sizes);
            }
            ++batch;
        }
    });
}

/// Appends the entries of `count` items in their order: `make(first, end, into)` appends those of the items
/// from `first` to `end`. An item's entries come from its own rows alone, so a long list is shared out in
/// stretches among several threads, whose entries are then joined in the order of the stretches: the same
/// entries, in the same order, as one thread makes them.
void addInStretches(std::size_t count, std::size_t perStretch, AssetEntries& entries,
                    const std::function<void(std::size_t, std::size_t, AssetEntries&)>& make) {
    const std::size_t stretches = (count + perStretch - 1) / perStretch;
    std::vector<AssetEntries> made(stretches);
    inStretches(count, perStretch, [&](std::size_t first, std::size_t end) {
        const std::size_t stretch = first / perStretch;
        make(first, end, stretch == 0 ? entries : made[stretch]);
    });
    // The entries take fresh pages, which are waited for side by side before one thread moves them in.
    std::size_t joined = entries.size();
    for (const AssetEntries& more : made) joined += more.size();
    if (joined <= entries.capacity())
        touchFreshMemory(entries.data() + entries.size(), (joined - entries.size()) * sizeof(AssetEntry));
    for (AssetEntries& more : made) {
        append(entries, std::move(more));
        more = AssetEntries();
    }
}

/// One entry for each change, over those of its units that were still there when the month began.
void addValueChangesOf(const Computation& run, std::span<const ValueChange* const> changes,
                       AssetEntries& entries) {
    struct BatchState {
        BatchState(const Computation& run, const Batch& batch)
            : source(greatestSourceOf(run.assets, batch)),
              reduced(run.assets.reductionsOf(batch), run.monthStart) {}
        Text source;
        ReducedSerials reduced;
    };
    std::unordered_map<const Batch*, BatchState> states;

    for (const ValueChange* change : changes) {
        const Batch* batch = run.assets.findBatch(change->編號, change->inx);
        if (!batch || !countsInMonth(run, *change)) continue;
        const BatchState& state = states.try_emplace(batch, run, *batch).first->second;
        std::int64_t units = 0;
        for (const SerialRange left : state.reduced.remainingOf(rangeOf(*change))) units += left.size();
        if (units == 0) continue;

        AssetEntry& entry = entries.emplace_back(valueChangeEntry(run, *batch, *change, state.source, units));
        entry.序號 = serialsText(change->序1, change->序2);
        entry.入帳日期 = change->增日;
        entry.增減值數量 = units;
        describeBatch(entry, *batch);
        depreciate(entry, run, *batch, change->增日, units);
    }
}

/// The same for many changes.
void addValueChanges(const Computation& run, std::span<const ValueChange* const> changes,
                     AssetEntries& entries) {
    addInStretches(changes.size(), 256, entries, [&](std::size_t first, std::size_t end, AssetEntries& into) {
        addValueChangesOf(run, changes.subspan(first, end - first), into);
    });
}

/// The entry as it would stand over `units` of its units, at `cost`.
AssetEntry overUnits(const AssetEntry& entry, const Computation& run, const Batch& batch, Decimal cost,
                     std::int64_t units) {
    AssetEntry over = entry;
    over.金額 = cost;
    depreciate(over, run, batch, entry.isValueChange() ? entry.增日 : batch.購日, units);
    return over;
}

/// The amount of each unit of the entry, as the register has it: the batch's price, or the value change's.
Decimal unitAmountOf(const AssetEntry& entry, const Computation& run, const Batch& batch) {
    if (!entry.isValueChange()) return batch.單價;
    const SerialRange range = serialsOf(entry);
    for (const ValueChange* change : run.assets.valueChangesOf(batch)) {
        if (change->增日 == entry.增日 && rangeOf(*change) == range) return change->增單;
    }
    return entry.單價;
}

/// An entry that loses units in the month, with the units that it has left as the reductions are taken one
/// after another, and its figures over those.
struct Shrinking {
    std::int64_t left;
    AssetEntry figures;
    Decimal unitAmount;
};

/// The reduction takes `units` of what the entry has left: what it stands at over them less what it stands at
/// over those that stay, as the month began. So the units that stay go on from exactly what they hold, and
/// the reduced ones leave undepreciated in their last month.
AssetEntry takenFrom(const AssetEntry& held, Shrinking& shrinking, const Reduction& reduction,
                     std::int64_t units, const Computation& run, const Batch& batch) {
    const std::int64_t staying = std::max<std::int64_t>(shrinking.left - units, 0);
    const AssetEntry& had = shrinking.figures;
    // The holdings that leave take their own cost; a value change counts its units anew.
    const Decimal cost = staying == 0           ? Decimal()
                         : held.isAcquisition() ? had.金額 - costOf(batch, units)
                                                : (shrinking.unitAmount * staying).rounded();
    AssetEntry stay = overUnits(held, run, batch, cost, staying);
    AssetEntry entry = reductionEntry(reduction);
    entry.金額 = -(had.金額 - stay.金額);
    entry.累計折舊 = -((had.累計折舊 - had.本月折舊) - (stay.累計折舊 - stay.本月折舊));
    entry.數量 = held.isAcquisition() ? -units : 0;
    setFund(entry, fundOf(held));
    entry.來源 = held.來源;
    entry.公用區分 = held.公用區分;
    entry.方式 = held.方式;
    shrinking = {staying, std::move(stay), shrinking.unitAmount};
    return entry;
}

/// The acquisition of the reduced holding's property source, or else the batch's first; null without any.
const AssetEntry* reducedAcquisition(std::span<const AssetEntry* const> ofBatch, const Holding* holding) {
    if (!ofBatch.front()->isAcquisition()) return nullptr;
    for (const AssetEntry* entry : ofBatch) {
        if (holding && entry->isAcquisition() && entry->來源 == holding->來源) return entry;
    }
    return ofBatch.front();
}

/// The entries of the batches of some reductions, by batch and in their order. Only the keys of those batches
/// are looked for among the entries, which spares a grouping of them all.
class EntriesOfBatches {
public:
    EntriesOfBatches(std::span<const AssetEntry> entries, std::span<const Reduction* const> reductions)
        : reductions_(reductions, keyOfReduction) {
        if (reductions.empty()) return;
        for (const AssetEntry& entry : entries) {
            if (!reductions_[IndexedRegister::keyOf(entry)].empty()) found_.push_back(&entry);
        }
        entries_ = {found_, keyOfEntry};
    }

    std::vector<const AssetEntry*> of(const Reduction& reduction) const {
        std::vector<const AssetEntry*> ofBatch;
        for (const AssetEntry* const* entry : entries_[IndexedRegister::keyOf(reduction)])
            ofBatch.push_back(*entry);
        return ofBatch;
    }

private:
    static RowKey keyOfReduction(const Reduction* const& reduction) {
        return IndexedRegister::keyOf(*reduction);
    }
    static RowKey keyOfEntry(const AssetEntry* const& entry) { return IndexedRegister::keyOf(*entry); }

    Grouping<const Reduction*> reductions_;
    std::vector<const AssetEntry*> found_;
    Grouping<const AssetEntry*> entries_;
};

/// The negative entries of the month's reductions. `movables` are the acquisitions, then the value changes.
/// Only the reduced units give back their month: an entry keeps the month of the units that stay.
AssetEntries bookReductions(const Computation& run, std::span<const Reduction* const> reductions,
                            std::span<AssetEntry> movables) {
    const std::vector<const Reduction*> ofMonth = reductionsInMonth(run, reductions);
    const EntriesOfBatches byBatch(movables, ofMonth);
    std::map<const AssetEntry*, Shrinking> shrinking;
    const auto stateOf = [&](const AssetEntry& entry, const Batch& batch) -> Shrinking& {
        const auto [place, isNew] = shrinking.try_emplace(&entry);
        if (isNew) {
            place->second = {entry.isValueChange() ? entry.增減值數量 : entry.數量, entry,
                             unitAmountOf(entry, run, batch)};
        }
        return place->second;
    };

    AssetEntries decreases;
    for (const Reduction* reduction : ofMonth) {
        const std::vector<const AssetEntry*> ofBatch = byBatch.of(*reduction);
        const Batch* batch = run.assets.findBatch(reduction->編號, reduction->inx);
        if (ofBatch.empty() || !batch) continue;
        if (const AssetEntry* acquired = reducedAcquisition(ofBatch, run.assets.holdingAt(*reduction))) {
            decreases.push_back(
                takenFrom(*acquired, stateOf(*acquired, *batch), *reduction, reduction->數量, run, *batch));
        }
        const SerialRange reduced = rangeOf(*reduction);
        for (const AssetEntry* changed : ofBatch) {
            const std::int64_t units =
                changed->isValueChange() ? reduced.sharedCount(serialsOf(*changed)) : 0;
            if (units > 0)
                decreases.push_back(
                    takenFrom(*changed, stateOf(*changed, *batch), *reduction, units, run, *batch));
        }
    }
    for (const auto& [held, left] : shrinking) {
        AssetEntry& entry = movables[held - movables.data()];
        entry.累計折舊 += left.figures.本月折舊 - entry.本月折舊;
        entry.本月折舊 = left.figures.本月折舊;
    }
    return decreases;
}

AssetEntries build(const IndexedRegister& assets, Date date, Form form, const Scope& scope) {
    AssetEntries entries;
    if (date.isEmpty()) return entries;
    const Computation run{assets, date, form};
    if (form == Form::WholeRegister) {
        // Entries are wide, and room that stays unused costs nothing.
        const RegisterRows& rows = assets.rows();
        entries.reserve(rows.ledger.size() + rows.holdings.size() + rows.valueChanges.size() +
                        rows.reductions.size());
    }

    AssetEntries realDecreases = addRealProperty(run, scope.realItems, entries);
    const std::size_t firstMovable = entries.size();
    addAcquisitions(run, scope.batches, entries);
    addValueChanges(run, scope.valueChanges, entries);
    AssetEntries movableDecreases =
        bookReductions(run, scope.reductions, std::span(entries).subspan(firstMovable));

    append(entries, std::move(realDecreases));
    append(entries, std::move(movableDecreases));
    return entries;
}

/// By number and key. The keys are sorted side by side, which spares a jump to the row for each comparison.
std::vector<const Batch*> inOrder(std::span<const Batch> batches) {
    std::vector<std::tuple<TextOrder, BatchKey, const Batch*>> keyed;
    keyed.reserve(batches.size());
    for (const Batch& batch : batches) keyed.emplace_back(TextOrder(batch.編號), batch.inx, &batch);
    // Each batch's address makes the order total.
    stableSortOnThreads(keyed);
    std::vector<const Batch*> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [number, key, batch] : keyed) ordered.push_back(batch);
    return ordered;
}

}  // namespace

AssetEntries 折舊計算_批次(const IndexedRegister& assets, Date 計算日期) {
    const RegisterRows& rows = assets.rows();
    return build(assets, 計算日期, Form::WholeRegister,
                 {addressesOf(assets.realItems()), inOrder(rows.batches), addressesOf(rows.valueChanges),
                  addressesOf(rows.reductions)});
}

AssetEntries 折舊計算_批次_編號_inx(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                    BatchKey inx) {
    const Batch* batch = assets.findBatch(編號, inx);
    if (!batch) return {};
    return build(assets, 計算日期, Form::OneAsset,
                 {{}, std::span(&batch, 1), assets.valueChangesOf(*batch), assets.reductionsOf(*batch)});
}

AssetEntries 折舊計算_批次_編號_inx(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                    const Text& 序) {
    return build(assets, 計算日期, Form::OneAsset, {assets.realItems(編號, 序)});
}

AssetEntries 折舊計算_批次_編號(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                const Text& 序號) {
    if (isMovable(編號)) return 折舊計算_批次_編號(assets, 計算日期, 編號, 序號.toInt());
    return build(assets, 計算日期, Form::Voucher, {assets.realItems(編號, 序號)});
}

}  // namespace vurevidi::depreciation
