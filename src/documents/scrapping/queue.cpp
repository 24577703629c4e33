/*
 * Finds the property that can be proposed for scrapping under a number and writes the proposals
 * into the queue. candidatesOf chooses between improvements, buildings and movable holdings, then
 * adds name and unit from the catalogue; propose checks the wanted serials against one candidate
 * and stores the row. Serials travel as text of fixed width, which serialsOf turns into ranges and
 * keyOf cuts to the first serial for the queue's index.
 */
#include "documents/scrapping/queue.h"

#include <map>

#include "common/value/queries.h"
#include "records/real.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

// Only the first serial enters the key: with four digits, 0001-0005 and 0001-0003 share the key
// 0001.
std::pair<Text, Text> keyOf(const Text& number, const Text& serials) {
    return {number.trimmed(), serials.trimmed().left(serialDigits)};
}

/// `Item` is a land improvement or a building; they name their description and their date differently.
template <class Item>
std::vector<Candidate> realCandidates(const Movables& movables, AreaTable<Item> table, const Text& number,
                                      Text Item::*description, Date Item::*acquired) {
    // The value of an item is the sum of its ledger lines: 1000, then 200 more, then 300 less
    // leaves 900. An item without lines gets 0.
    std::map<Text, Decimal> balances;
    for (const LedgerLine& line : ledgerTable(movables.root, movables.area)) {
        if (line.編號.trimmedEquals(number)) balances[line.序.trimmed()] += line.s4;
    }
    std::vector<Candidate> candidates;
    for (const Item& item : table(movables.root, movables.area)) {
        if (!item.編號.trimmedEquals(number)) continue;
        // The columns for unit and custodian show 品名 and the description here. 數量 and 使用 are not
        // filled, so code that reads them has to look at isReal first.
        candidates.push_back({.編號 = number,
                              .isReal = true,
                              .listedSerials = item.序,
                              .listedUnit = item.品名,
                              .listedCustodian = item.*description,
                              .序號 = item.序.trimmed(),
                              .購日 = item.*acquired,
                              .單價 = balances[item.序.trimmed()],
                              .型式 = item.品名.trimmed() + (item.*description).trimmed(),
                              .年限 = item.年限});
    }
    sortBy(candidates, &Candidate::序號);
    return candidates;
}

std::vector<Candidate> movableCandidates(const Movables& movables, const Text& number) {
    // Lets a holding whose batch is not found stay among the candidates, with blank batch details.
    // It is static because the reference below must outlive the loop's step.
    static const Batch missing;
    std::vector<Candidate> candidates;
    for (const RowId id : movables.existing(movables.holdingRanges.of(number))) {
        const Holding& holding = movables.holdings[id];
        const Batch* found = movables.batchOf(holding.inx);
        const Batch& batch = found ? *found : missing;
        // This printed number, not the stored one, is what propose puts into the queue.
        candidates.push_back({.編號 = printedNumber(number, movables.area),
                              .listedSerials = movable::rangeText(rangeOf(holding)),
                              .listedUnit = holding.使用,
                              .listedCustodian = holding.保管,
                              .序號 = movable::shortRangeText(holding),
                              .數量 = holding.數量,
                              .購日 = batch.購日,
                              .單價 = movables.currentUnitValue(holding),
                              .型式 = movable::brandAndModel(batch),
                              .年限 = batch.年限,
                              .使用 = holderText(holding.使用, holding.保管)});
    }
    return candidates;
}

std::vector<Candidate> unnamedCandidates(const Movables& movables, const Text& number) {
    // In an area without real property a number of category 1 is not looked up among the
    // improvements but goes on to the tests below.
    if (categoryOf(number) == 1 && holdsRealProperty(movables.area))
        return realCandidates(movables, improvementTable, number, &LandImprovement::規格,
                              &LandImprovement::日期);
    if (isBuilding(number))
        return realCandidates(movables, buildingTable, number, &Building::名稱, &Building::F05);
    return movableCandidates(movables, number);
}

}  // namespace

// Reads the first and the last serial from the two ends of the text, so a single serial works too:
// with four digits 0001-0005 gives 1 to 5, and 0007 gives 7 to 7. The serials must be padded to
// full width.
SerialRange serialsOf(const Text& serialText) {
    const Text text = serialText.trimmed();
    return {text.left(serialDigits).toInt(), text.right(serialDigits).toInt()};
}

// The index is built from rows, so rows has to be declared before byStart_ in the class: members
// are initialised in the order of declaration.
ScrappingQueue::ScrappingQueue(DataRoot& root, WorkArea area)
    : rows(scrappingQueue(root, area)),
      byStart_(rows, [](const ScrapProposal& row) { return keyOf(row.編號, row.序); }) {}

// The index narrows the search to one first serial, and the filter then compares the whole text.
// 0001 finds 0001-0005 and 0001-0003, while 0001-0005 finds only the former.
std::vector<RowId> ScrappingQueue::find(const Text& number, const Text& serials) const {
    return where(byStart_.ids(keyOf(number, serials)),
                 [&](RowId id) { return rows[id].序.trimmed().beginsWith(serials.trimmed()); });
}

Text holderText(const Text& unit, const Text& custodian) {
    return unit.trimmed() + "  " + custodian.trimmed();
}

Text Candidate::onlySerial() const {
    // The fixed ending does not close a range of serials, which is why propose leaves real
    // property out of its range check.
    if (isReal) return 序號 + "-0001";
    // With several items the choice is open, so the text stays blank.
    return 數量 == 1 ? 序號 : Text();
}

// Cuts the part at the candidate's end: from 1 to 10, starting at 8 with a quantity of 5, it gives
// 8 to 10, which propose would refuse for 5 items. A start outside the candidate gives an empty
// range.
SerialRange Candidate::partFrom(std::int64_t first, std::int64_t quantity) const {
    const SerialRange whole = serialsOf(序號);
    return whole.contains(first) ? whole.overlap({first, first + quantity - 1}) : SerialRange();
}

std::vector<Candidate> candidatesOf(const Movables& movables, const Text& number) {
    std::vector<Candidate> candidates = unnamedCandidates(movables, number.trimmed());
    // Looked up by the number asked for, since the candidates may already carry the printed one.
    // Without a catalogue entry, name and unit stay blank.
    if (const CatalogueItem* item = movables.itemOf(number)) {
        for (Candidate& candidate : candidates) {
            candidate.品名 = item->品名;
            candidate.單位 = item->單位;
        }
    }
    return candidates;
}

std::vector<CatalogueItem> heldItemsNamed(const Movables& movables, const Text& keyword) {
    return where(itemsInUseNamed(movables, keyword),
                 [&](const CatalogueItem& item) { return !changeableHoldings(movables, item.編號).empty(); });
}

// An exact number wins. Otherwise the first catalogue row beginning with the code gives the name,
// so a partial code is enough; if none does, the result is blank.
Text nameUnder(const Movables& movables, const Text& code) {
    if (const CatalogueItem* item = movables.itemOf(code)) return item->品名;
    const auto id = movables.catalogue.find(
        [&](const CatalogueItem& row) { return row.編號.trimmed().beginsWith(code); });
    return id ? movables.catalogue[*id].品名 : Text();
}

void propose(ScrappingQueue& queue, const Candidate& candidate, const Proposal& proposal) {
    const SerialRange part = serialsOf(proposal.serials);
    // For a candidate of serials 1 to 10, 0003-0005 goes with a quantity of 3 and no other, and
    // 0009-0012 fails because it runs past the end.
    const bool isPartOfIt =
        !part.isEmpty() && part.size() == proposal.quantity && serialsOf(candidate.序號).covers(part);
    if (!candidate.isReal && !isPartOfIt) throw Error("異動序號與異動數量不符，請重新輸入。");

    // The checks are over by now, so a refused proposal leaves the queue untouched.
    queue.store(candidate.編號, proposal.serials, [&](ScrapProposal& row) {
        // Every field is written anew except the print mark. The new value is complete before it
        // is assigned, so 列印 is still read from the old row.
        row = {.編號 = candidate.編號,
               .序 = proposal.serials.trimmed(),
               .數量 = proposal.quantity,
               .總價 = (candidate.單價 * proposal.quantity).rounded(),
               .原因 = proposal.reason.trimmed(),
               .新日 = candidate.購日,
               .品名 = candidate.品名,
               .年限 = candidate.年限,
               .單位 = candidate.單位,
               .型式 = candidate.型式,
               .使用 = candidate.使用,
               .區分 = proposal.kind,
               .意見 = proposal.opinion.trimmed(),
               .列印 = row.列印};
    });
}

}  // namespace vurevidi::documents
