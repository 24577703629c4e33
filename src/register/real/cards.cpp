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
    explicit CardMaker(const RealTables& tables)
        : balances_(balancesByItem(tables.ledger)),
          useClasses_(codeList(tables.root, CodeTable::Land, "B02")) {}

    LandCard operator()(const Land& land) const {
        return {land, keyOf(land).joined(), balance(land).amount, {}};
    }

    ImprovementCard operator()(const LandImprovement& item) const {
        return {item, keyOf(item).joined(), balance(item).area, codeOf(useClasses_, item.公用)};
    }

    BuildingCard operator()(Building building) const {
        appendAddressWords(building);
        return {building, keyOf(building).joined(), building.H04 + building.H042 + building.H043};
    }

    template <std::ranges::range Items>
    auto all(const Items& items) const {
        std::vector<decltype((*this)(*items.begin()))> cards;
        for (const auto& item : items) cards.push_back((*this)(item));
        return cards;
    }

private:
    template <class Item>
    Balance balance(const Item& item) const {
        const auto found = balances_.find(keyOf(item));
        return found == balances_.end() ? Balance() : found->second;
    }

    std::map<ItemKey, Balance> balances_;
    std::vector<Code> useClasses_;
};

template <class Card>
std::vector<CardLine> cardLines(const Table<LedgerLine>& ledger, const std::vector<Card>& cards) {
    std::map<ItemKey, std::vector<LedgerLine>> byItem;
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

enum class WithoutLines { Kept, LeftOut };

template <class Card>
Cards withLines(const RealTables& tables, std::vector<Card> cards, WithoutLines withoutLines) {
    std::vector<CardLine> lines = cardLines(tables.ledger, cards);
    tables.root.saveWorkTable("sql/卡", RowSet::over(cards));
    tables.root.saveWorkTable("sql/卡_帳", RowSet::over(lines));
    if (withoutLines == WithoutLines::LeftOut) {
        std::erase_if(cards, [&](const Card& card) {
            return !std::ranges::binary_search(lines, keyOf(card), {}, keyOf<CardLine>);
        });
    }
    return {std::move(cards), std::move(lines)};
}

}  // namespace

Fields LandCard::fields() const {
    return followedBy(Land::fields(), {FIELD(索引, keyWidth), FIELD(ss4, sumWidth), FIELD(inx, 50)});
}

Fields ImprovementCard::fields() const {
    return followedBy(LandImprovement::fields(),
                      {FIELD(索引, keyWidth), FIELD(面, sumWidth, 2), FIELD(公用a, 2)});
}

Fields BuildingCard::fields() const {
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

Cards cardOfItem(const RealTables& tables, Kind kind, const ItemKey& item) {
    return withItems(tables, kind, [&](const auto& items) {
        const auto stored = where(items, [&](const auto& row) { return keyOf(row) == item; });
        return withLines(tables, CardMaker(tables).all(stored), WithoutLines::Kept);
    });
}

Cards cardsOfKind(const RealTables& tables, Kind kind) {
    return withItems(tables, kind, [&](const auto& items) {
        auto cards = CardMaker(tables).all(items);
        if (kind != Kind::Land) sortBy(cards, [](const auto& card) { return keyOf(card); });
        return withLines(tables, std::move(cards), WithoutLines::LeftOut);
    });
}

Cards cardsOfParcels(const RealTables& tables, const std::vector<Land>& parcels, Text Land::*group) {
    std::vector<LandCard> cards = CardMaker(tables).all(parcels);
    if (group) {
        for (LandCard& card : cards) card.inx = (card.*group).trimmed();
    }
    sortBy(cards, &LandCard::inx, keyOf<LandCard>);
    return withLines(tables, std::move(cards), WithoutLines::LeftOut);
}

std::string cardName(Kind kind) {
    constexpr std::array names{"財產卡_土地", "財產卡_土改", "財產卡_建物"};
    return names.at(static_cast<std::size_t>(kind));
}

Report cardReport(DataRoot& root, Cards cards, bool withSeals) {
    const std::string layout = cardName(cards.kind()) + (settings(root).新 ? "a" : "");
    const RowSet items = std::visit([](auto& rows) { return RowSet(std::move(rows)); }, cards.items);
    Report report = reportOf(root, layout, items, {{"印", withSeals}});
    report.lines = std::move(cards.lines);
    return report;
}

}  // namespace vurevidi::real
