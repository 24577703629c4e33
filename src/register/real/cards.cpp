/*
 * Pairs items with their ledger lines as card rows, stores both as work tables, and passes them on
 * for printing. CardMaker turns stored rows into cards, saveWithLines works out the running
 * balances and saves both tables, and, except for a single item, thoseWithLines then drops the
 * cards without lines. Saving comes first, so the work table still holds the dropped cards. The
 * lines come out in key order whatever the order of the cards, and thoseWithLines depends on that.
 * cardReport finally moves the finished cards into the layout of their kind.
 */
#include "register/real/cards.h"

#include <algorithm>
#include <map>

#include "common/value/queries.h"
#include "records/code_lists.h"
#include "records/settings.h"
#include "register/real/building_texts.h"
#include "register/real/ledger.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

/// Makes the card rows of any kind of item.
class CardMaker {
public:
    // Balances and class codes are read once here, so each card needs just a lookup.
    explicit CardMaker(const RealTables& tables)
        : balances_(balancesByItem(tables.ledger)),
          useClasses_(codeList(tables.root, CodeTable::Land, "B02")) {}

    LandCard operator()(const Land& land) const {
        return {land, keyOf(land).joined(), balance(land).amount, {}};
    }

    ImprovementCard operator()(const LandImprovement& item) const {
        return {item, keyOf(item).joined(), balance(item).area, codeOf(useClasses_, item.公用)};
    }

    // Takes a copy, because appendAddressWords changes the address parts and the stored row must
    // keep its own.
    BuildingCard operator()(Building building) const {
        appendAddressWords(building);
        return {building, keyOf(building).joined(), building.H04 + building.H042 + building.H043};
    }

    template <std::ranges::range Items>
    auto all(const Items& items) const {
        // The element type follows from the overload that fits the item, so a range of Land gives
        // a vector of LandCard.
        std::vector<decltype((*this)(*items.begin()))> cards;
        for (const auto& item : items) cards.push_back((*this)(item));
        return cards;
    }

private:
    template <class Item>
    Balance balance(const Item& item) const {
        // An item without an entry gets a default balance.
        const Balance* books = entryOf(balances_, keyOf(item));
        return books ? *books : Balance();
    }

    std::map<ItemKey, Balance> balances_;
    std::vector<Code> useClasses_;
};

// For an item with entries of 500 and then -200, the first line has ss5 0, ss4 500 and rr 0, and
// the second has ss5 500, ss4 300 and rr 1.
template <class Card>
std::vector<CardLine> cardLines(const Table<LedgerLine>& ledger, const std::vector<Card>& cards) {
    std::map<ItemKey, std::vector<LedgerLine>> byItem;
    // An empty entry for each card marks the wanted keys, and ledger lines of other items find no
    // entry and are passed over. Cards with equal keys share one entry, so their lines appear
    // once.
    for (const Card& card : cards) byItem[keyOf(card)];
    for (const LedgerLine& line : ledger) {
        if (const auto item = byItem.find(keyOf(line)); item != byItem.end()) item->second.push_back(line);
    }

    std::vector<CardLine> lines;
    for (auto& [key, entries] : byItem) {
        sortBy(entries, &LedgerLine::s1);
        Balance running;
        int position = 0;
        for (const LedgerLine& entry : entries) {
            const Decimal before = running.amount;
            running.add(entry);
            lines.push_back({entry, key.joined(), running.area, running.amount, before, position++});
        }
    }
    return lines;
}

/// Saves the cards and their lines, and returns the lines.
template <class Card>
std::vector<CardLine> saveWithLines(const RealTables& tables, const std::vector<Card>& cards) {
    std::vector<CardLine> lines = cardLines(tables.ledger, cards);
    tables.root.saveWorkTable("sql/卡", RowSet::over(cards));
    tables.root.saveWorkTable("sql/卡_帳", RowSet::over(lines));
    return lines;
}

template <class Card>
Cards thoseWithLines(std::vector<Card> cards, std::vector<CardLine> lines) {
    // The binary search needs the lines sorted by key, which the map in cardLines ensures. The
    // cards themselves may be in another order.
    std::erase_if(cards, [&](const Card& card) {
        return !std::ranges::binary_search(lines, keyOf(card), {}, keyOf<CardLine>);
    });
    return {std::move(cards), std::move(lines)};
}

/// The settings' switch as it is stored.
struct CardStyle {
    int 新 = 0;

    Fields fields() const { return {FIELD(新, 1)}; }
};

}  // namespace

Fields LandCard::fields() const {
    return followedBy(Land::fields(), {FIELD(索引, keyWidth), FIELD(ss4, sumWidth), FIELD(inx, groupWidth)});
}

Fields ImprovementCard::fields() const {
    return followedBy(LandImprovement::fields(),
                      {FIELD(索引, keyWidth), FIELD(面, sumWidth, 2), FIELD(公用a, 2)});
}

Fields BuildingCard::fields() const {
    // The specs are found by the address of their member, so each of the five parts must be among
    // Building's fields.
    Fields stored = Building::fields();
    // Room for the word that follows each of these parts.
    for (const Text* part : {&F01_6, &F01_7, &F01_8, &F01_9, &F01_10})
        std::ranges::find(stored, static_cast<const void*>(part), &Field::member)->spec.width += 2;
    return followedBy(std::move(stored), {FIELD(索引, keyWidth), FIELD(hh, sumWidth, 2)});
}

Fields CardLine::fields() const {
    return followedBy(LedgerLine::fields(), {FIELD(索引, keyWidth), FIELD(ss3, sumWidth, 2),
                                             FIELD(ss4, sumWidth), FIELD(rr, 6), FIELD(ss5, sumWidth)});
}

// The card stays even when the item has no ledger lines, unlike in the two functions below.
Cards cardOfItem(const RealTables& tables, Kind kind, const ItemKey& item) {
    return withItems(tables, kind, [&](const auto& items) {
        const auto stored = where(items, [&](const auto& row) { return keyOf(row) == item; });
        const auto cards = CardMaker(tables).all(stored);
        return Cards{cards, saveWithLines(tables, cards)};
    });
}

Cards cardsOfKind(const RealTables& tables, Kind kind) {
    return withItems(tables, kind, [&](const auto& items) {
        auto cards = CardMaker(tables).all(items);
        const auto key = [](const auto& card) { return keyOf(card); };
        // The work table keeps the parcels in the register's order.
        if (kind != Kind::Land) sortBy(cards, key);
        std::vector<CardLine> lines = saveWithLines(tables, cards);
        // Parcels are still in the register's order here and need key order for printing; the
        // other kinds already have it.
        sortBy(cards, key);
        return thoseWithLines(std::move(cards), std::move(lines));
    });
}

Cards cardsOfParcels(const RealTables& tables, const std::vector<Land>& parcels, Text Land::*group) {
    std::vector<LandCard> cards = CardMaker(tables).all(parcels);
    if (group) {
        for (LandCard& card : cards) card.inx = (card.*group).trimmed();
    }
    // Without a group inx stays empty on each card, and the key alone decides the order.
    sortBy(cards, &LandCard::inx, keyOf<LandCard>);
    std::vector<CardLine> lines = saveWithLines(tables, cards);
    return thoseWithLines(std::move(cards), std::move(lines));
}

std::string cardName(Kind kind) {
    return "財產卡_" + shortNameOf(kind);
}

bool hasCardLayout(DataRoot& root) {
    // Read as a number, so that a stored 2 can be told from 1.
    const int style = root.open<CardStyle>(settingsTable.path, Marked::Shown)[0].新;
    return style == 0 || style == 1;
}

Report cardReport(DataRoot& root, Cards cards, bool withSeals) {
    // Land gives 財產卡_土地 in the old style and 財產卡_土地a in the new.
    const std::string layout = cardName(cards.kind()) + (settings(root).新 ? "a" : "");
    const RowSet items = std::visit([](auto& rows) { return RowSet(std::move(rows)); }, cards.items);
    Report report = reportOf(root, layout, items, {{"印", withSeals}});
    report.lines = std::move(cards.lines);
    return report;
}

}  // namespace vurevidi::real
