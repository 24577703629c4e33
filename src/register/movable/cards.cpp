#include "register/movable/cards.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "common/value/threads.h"
#include "records/settings.h"
#include "register/movable/changes.h"

namespace vurevidi::movable {

/// What the history of its number gives the type-A card of one item.
struct CardHistory {
    /// As `TypeACard::a` and `TypeACard::lines`.
    Text a;
    std::array<ChangeLine, 4> lines;
    /// Whether a reduction holds the item, and then what the card shows of it.
    bool isReduced = false;
    Date 減日;
    Text 減號, 減因, 減核, 繳存;

    bool isEmpty() const { return a.isBlank() && !isReduced; }
};

/// The cards that one thread plans: those kept of a stretch of places in the order of the cards.
struct TypeACardPlan::Stretch {
    std::vector<std::size_t> kept;
    /// Those of the kept cards that have any, by place, in order.
    std::vector<std::pair<std::size_t, CardHistory>> histories;
    /// Where the first kept card goes among all the type-A cards.
    std::size_t firstCard = 0;
};

namespace {

/// All that the cards of one holding share.
std::optional<CardRow> cardOf(const Movables& movables, const Holding& holding) {
    const Batch* batch = movables.batchOf(holding.inx);
    const CatalogueItem* item = movables.itemOf(holding.編號);
    if (!batch || !item) return {};
    return CardRow{.編號 = holding.編號.trimmed(),
                   .品名 = item->品名,
                   .單位 = item->單位,
                   .型式 = brandAndModel(*batch),
                   .年限 = batch->年限,
                   .使用 = holding.使用,
                   .保管 = holding.保管,
                   .地點 = holding.地點,
                   .金額 = batch->單價.rounded(1),
                   .新日 = batch->新日,
                   .新因 = batch->新因,
                   .購日 = batch->購日,
                   .新號 = batch->新號,
                   .原使 = holding.原使,
                   .原保 = holding.原保,
                   .移日 = holding.移日,
                   .數量 = 1,
                   .memo = holding.memo,
                   .pic = batch->pic,
                   .附屬 = batch->附屬};
}

/// A card that is full takes no further line.
void addLine(CardHistory& card, ChangeLine line) {
    const auto used = std::size_t(card.a.toInt());
    if (used == card.lines.size()) return;
    card.lines[used] = std::move(line);
    card.a = std::to_string(used + 1);
}

/// The numbers that have value changes or reductions, in ascending order: the cards of all others have no
/// history to look up.
std::vector<Text> numbersWithHistory(const Movables& movables) {
    const std::vector<Text> changed = movables.changeRanges.numbersUnder({});
    const std::vector<Text> reduced = movables.reductionRanges.numbersUnder({});
    std::vector<Text> numbers;
    numbers.reserve(changed.size() + reduced.size());
    std::ranges::set_union(changed, reduced, std::back_inserter(numbers));
    return numbers;
}

/// The value changes that `ids` name as a card shows them: earliest first, and a row that repeats another in
/// every field once.
std::vector<const ValueChange*> inCardOrder(const Movables& movables, std::vector<RowId> ids) {
    std::ranges::sort(ids, {}, [&](RowId id) { return std::tuple(movables.valueChanges[id].增日, id); });
    return distinctRows(movables.valueChanges, ids);
}

/// The value changes and reductions of one number, read once for all of its cards: the cards come in the
/// order of their serials, so a walk along the number's rows, in the order of their first serials, finds the
/// rows that hold each serial without a lookup of its own.
class NumberHistory {
public:
    explicit NumberHistory(const Movables& movables) : movables_(movables) {}

    void addTo(CardHistory& card, const CardRow& of) {
        const Text number = of.編號.trimmed();
        const std::int64_t serial = of.序.toInt();
        if (!isLoaded_ || number != number_ || serial < serial_) restart(number);
        serial_ = serial;
        changes_.advanceTo(serial, movables_.valueChanges);
        reductions_.advanceTo(serial, movables_.reductions);
        for (const ValueChange* change : changesInOrder()) {
            ChangeLine line{change->增日, "財產增減單", change->增號, change->增因};
            (change->增單 > 0 ? line.increase : line.decrease) = change->增單.abs().rounded();
            addLine(card, std::move(line));
        }
        for (const Reduction* reduction : reductionsOnce()) {
            addLine(card, {reduction->減日, "財產減損單", reduction->減號, reduction->減損, 0,
                           reduction->單價.abs().rounded()});
            card.isReduced = true;
            card.減日 = reduction->減日;
            card.減號 = reduction->減號;
            card.減因 = reduction->減因;
            card.減核 = reduction->減核;
            card.繳存 = reduction->地點;
        }
    }

private:
    /// The rows of the number that hold the serial reached, in the order of their first serials and in
    /// table order where those agree.
    struct Walk {
        std::vector<RowId> rows;
        std::size_t next = 0;
        std::vector<RowId> holding;

        void restart(std::vector<RowId> ofNumber) {
            rows = std::move(ofNumber);
            next = 0;
            holding.clear();
        }

        template <class Table>
        void advanceTo(std::int64_t serial, const Table& table) {
            std::erase_if(holding, [&](RowId id) { return rangeOf(table[id]).last < serial; });
            std::vector<RowId> started;
            for (; next < rows.size() && rangeOf(table[rows[next]]).first <= serial; ++next) {
                if (rangeOf(table[rows[next]]).last >= serial) started.push_back(rows[next]);
            }
            // Those that started earlier stand before those that start now.
            holding.insert(holding.end(), started.begin(), started.end());
        }
    };

    void restart(const Text& number) {
        number_ = number;
        isLoaded_ = true;
        changes_.restart(movables_.changeRanges.of(number));
        reductions_.restart(movables_.reductionRanges.of(number));
    }

    std::vector<const ValueChange*> changesInOrder() const {
        return inCardOrder(movables_, changes_.holding);
    }
    std::vector<const Reduction*> reductionsOnce() const {
        return distinctRows(movables_.reductions, reductions_.holding);
    }

    const Movables& movables_;
    bool isLoaded_ = false;
    Text number_;
    std::int64_t serial_ = 0;
    Walk changes_, reductions_;
};

}  // namespace

Fields CardRow::fields() const {
    return {FIELD(編號, 12), FIELD(序, 13),   FIELD(品名, 30), FIELD(單位, 10),  FIELD(型式, 100),
            FIELD(年限, 2),  FIELD(使用, 16), FIELD(保管, 16), FIELD(地點, 16),  FIELD(金額, 12, 1),
            FIELD(新日),     FIELD(新因, 10), FIELD(購日),     FIELD(新號, 12),  FIELD(原使, 16),
            FIELD(原保, 16), FIELD(移日),     FIELD(數量, 5),  MEMO(memo),       FIELD(pic, 100),
            FIELD(減日),     FIELD(減號, 9),  FIELD(減因, 40), FIELD(減, 16, 5), FIELD(減核, 32),
            FIELD(附屬, 100)};
}

Fields TypeACard::fields() const {
    Fields all = CardRow::fields();
    all.insert(all.end(), {FIELD(k, 1), FIELD(a, 1), FIELD(繳存, 14)});
    for (std::size_t place = 0; place < lines.size(); ++place) {
        const std::string name = "a" + std::to_string(place + 1);
        const ChangeLine& line = lines[place];
        all.insert(all.end(), {{name + "1", line.date},
                               {name + "2", line.document, 10},
                               {name + "3", line.number, 10},
                               {name + "4", line.reason, 40},
                               {name + "5", line.increase, 10},
                               {name + "6", line.decrease, 10}});
    }
    return all;
}

std::vector<CardRow> serialCards(const Movables& movables, const Holding& holding) {
    std::vector<CardRow> cards;
    if (holding.數量 > 0) cards.reserve(std::size_t(holding.數量));
    addSerialCards(movables, holding, cards);
    return cards;
}

void addSerialCards(const Movables& movables, const Holding& holding, std::vector<CardRow>& cards) {
    std::optional<CardRow> card = cardOf(movables, holding);
    if (!card || holding.數量 <= 0) return;
    for (std::int64_t unit = 0; unit < holding.數量; ++unit) {
        card->序 = serialText(holding.序1.toInt() + unit);
        // The last card takes the row itself.
        if (unit + 1 < holding.數量) {
            cards.push_back(*card);
        } else {
            cards.push_back(std::move(*card));
        }
    }
}

std::vector<CardRow> holdingCard(const Movables& movables, const Holding& holding) {
    std::optional<CardRow> card = cardOf(movables, holding);
    if (!card) return {};
    const Batch& batch = *movables.batchOf(holding.inx);
    card->序 = holding.序1 + " ~ " + holding.序2;
    card->數量 = holding.數量;
    card->金額 = (batch.單價 * holding.數量).rounded();
    card->memo = holding.memo.trimmed() + batch.補助.trimmed();
    return {*card};
}

std::vector<const ValueChange*> valueChangesOf(const Movables& movables, const Text& number,
                                               std::int64_t serial) {
    return inCardOrder(movables, movables.changeRanges.covering(number, {serial, serial}));
}

namespace {

/// A thread plans this many type-A cards at a time.
constexpr std::size_t cardsPerStretch = 2048;

void takeHistory(TypeACard& card, CardHistory history) {
    card.a = std::move(history.a);
    card.lines = std::move(history.lines);
    if (!history.isReduced) return;
    card.減日 = history.減日;
    card.減號 = std::move(history.減號);
    card.減因 = std::move(history.減因);
    card.減核 = std::move(history.減核);
    card.繳存 = std::move(history.繳存);
}

}  // namespace

TypeACardPlan::TypeACardPlan(const Movables& movables, const std::vector<CardRow>& cards,
                             std::vector<std::size_t> order, bool withReduced, std::vector<TypeACard> room)
    : order_(std::move(order)), count_(cards.size()) {
    if (!order_.empty() && order_.size() != count_) throw Error("程式錯誤：財產卡的順序與張數不合");
    // Read here first, so that every index and table that the threads look into is built before they start.
    const std::vector<Text> withHistory = numbersWithHistory(movables);
    std::ignore = movables.valueChanges.size() + movables.reductions.size();
    // A walk along a number's history begun afresh at any card finds what the walk from the number's first
    // card finds there, so each stretch of cards takes a walk of its own, on a thread of its own. It only
    // reads the cards.
    stretches_.resize((count_ + cardsPerStretch - 1) / cardsPerStretch);
    onThreads(stretches_.size(), [&](std::size_t number) {
        Stretch& stretch = stretches_[number];
        NumberHistory history(movables);
        const std::size_t end = std::min(count_, (number + 1) * cardsPerStretch);
        for (std::size_t place = number * cardsPerStretch; place < end; ++place) {
            const CardRow& card = cards[positionOf(place)];
            CardHistory made;
            const bool isOfOneItem = card.序 == serialText(card.序.toInt());
            if (isOfOneItem && std::ranges::binary_search(withHistory, card.編號.trimmed()))
                history.addTo(made, card);
            if (!withReduced && !(made.isReduced ? made.減日 : card.減日).isEmpty()) continue;
            stretch.kept.push_back(place);
            if (!made.isEmpty()) stretch.histories.emplace_back(place, std::move(made));
        }
    });
    std::size_t kept = 0;
    for (Stretch& stretch : stretches_) {
        stretch.firstCard = kept;
        kept += stretch.kept.size();
    }
    room_ = std::move(room);
    if (room_.size() != kept) {
        // Many wide blank cards: their fresh pages are waited for side by side.
        room_ = {};
        room_.reserve(kept);
        touchFreshMemory(room_.data(), kept * sizeof(TypeACard));
        room_.resize(kept);
    }
}

TypeACardPlan::~TypeACardPlan() = default;
TypeACardPlan::TypeACardPlan(TypeACardPlan&&) noexcept = default;

std::size_t TypeACardPlan::positionOf(std::size_t place) const {
    return order_.empty() ? place : order_[place];
}

std::vector<TypeACard> TypeACardPlan::make(std::vector<CardRow> cards) && {
    if (cards.size() != count_) throw Error("程式錯誤：財產卡的張數與計畫不合");
    // Each card is moved into its place once, never copied, as a copy's texts would slow the painters of a
    // long print; each stretch's cards have their places already.
    onThreads(stretches_.size(), [&](std::size_t number) {
        Stretch& stretch = stretches_[number];
        auto history = stretch.histories.begin();
        std::size_t at = stretch.firstCard;
        for (const std::size_t place : stretch.kept) {
            TypeACard& card = room_[at++];
            static_cast<CardRow&>(card) = std::move(cards[positionOf(place)]);
            card.k = card.編號.left(1);
            if (history != stretch.histories.end() && history->first == place)
                takeHistory(card, std::move((history++)->second));
        }
    });
    return std::move(room_);
}

std::vector<TypeACard> typeACards(const Movables& movables, std::vector<CardRow> cards,
                                  std::vector<TypeACard> room) {
    TypeACardPlan plan(movables, cards, {}, true, std::move(room));
    return std::move(plan).make(std::move(cards));
}

Report typeACardReport(const Movables& movables, std::vector<TypeACard> cards, CardOptions options) {
    for (TypeACard& card : cards) {
        if (!card.編號.isBlank()) card.編號 = printedNumber(card.編號, movables.area);
    }
    const RowSet rows = std::move(cards);
    const auto save = [&root = movables.root, rows] { root.saveWorkTable("sql/甲卡", rows); };
    if (!options.isSavedWhilePaged) save();
    Report report = reportOf(movables.root, settings(movables.root).新 ? "甲卡a" : "甲卡", rows,
                             {{"印", options.seals}, {"碼", options.pageNumbers}});
    if (options.isSavedWhilePaged) report.besidePaging = save;
    return report;
}

Report typeACardReportOf(const Movables& movables, const Holding* holding, bool perSerial,
                         CardOptions options) {
    std::vector<CardRow> cards;
    if (holding) cards = perSerial ? serialCards(movables, *holding) : holdingCard(movables, *holding);
    if (cards.empty() && !perSerial) cards.emplace_back();
    movables.root.saveWorkTable(cardTable, RowSet::over(cards));
    return typeACardReport(movables, typeACards(movables, std::move(cards)), options);
}

}  // namespace vurevidi::movable
