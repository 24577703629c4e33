#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/report/report.h"
#include "register/movable/range_register.h"

/// Property cards of movable property. Rows carry the stored property number until they are printed.
namespace vurevidi::movable {

inline constexpr std::string_view cardTable = "sql/丙丁";

/// The card of one item or of one holding (work table sql\丙丁).
struct CardRow {
    Text 編號;
    /// "00003", or "00003 ~ 00005" on the card of a whole holding.
    Text 序;
    Text 品名, 單位;
    /// Brand and model.
    Text 型式;
    int 年限 = 0;
    Text 使用, 保管, 地點;
    Decimal 金額;
    Date 新日;
    Text 新因;
    Date 購日;
    Text 新號, 原使, 原保;
    Date 移日;
    std::int64_t 數量 = 0;
    Text memo, pic;
    /// The reduction: date, voucher number, kind or reason, amount and approval number.
    Date 減日;
    Text 減號, 減因;
    Decimal 減;
    Text 減核;
    Text 附屬;

    Fields fields() const;
};

/// A value change or the reduction of an item, in whole 元.
struct ChangeLine {
    Date date;
    Text document, number, reason;
    Decimal increase, decrease;
};

/// A type-A card (work table sql\甲卡).
struct TypeACard : CardRow {
    /// The category.
    Text k;
    /// How many lines are used: "1" to "4", or empty.
    Text a;
    /// Where the reduced item was handed in.
    Text 繳存;
    /// The fields a11 to a46.
    std::array<ChangeLine, 4> lines;

    Fields fields() const;
};

/// One card for each serial of the holding, at the batch price. None when the batch or the catalogue row is
/// missing.
std::vector<CardRow> serialCards(const Movables& movables, const Holding& holding);
/// Adds them to `cards`.
void addSerialCards(const Movables& movables, const Holding& holding, std::vector<CardRow>& cards);

/// One card for the whole holding; none when the batch or the catalogue row is missing.
std::vector<CardRow> holdingCard(const Movables& movables, const Holding& holding);

/// The value changes whose range holds the serial, earliest first. A row that repeats another in every field
/// counts once.
std::vector<const ValueChange*> valueChangesOf(const Movables& movables, const Text& number,
                                               std::int64_t serial);

/// The type-A cards of a long run of cards, made in two steps. The plan only reads the cards, so that it may
/// go on while they are saved: it walks the history of each number, chooses the cards that are kept and
/// makes room for them. `make` then moves each card into its place.
class TypeACardPlan {
public:
    /// The cards go in `order`, the positions of `cards` as `sortedOrder` gives them, or as they are when it
    /// is empty. Those of single items get their value changes and their reduction; a card whose item has
    /// been reduced is left out unless `withReduced`. The cards are made in `room` when it holds as many
    /// blank cards as are kept.
    TypeACardPlan(const Movables& movables, const std::vector<CardRow>& cards, std::vector<std::size_t> order,
                  bool withReduced, std::vector<TypeACard> room = {});
    ~TypeACardPlan();
    TypeACardPlan(TypeACardPlan&&) noexcept;

    /// Takes the cards that were planned.
    std::vector<TypeACard> make(std::vector<CardRow> cards) &&;

private:
    struct Stretch;

    std::size_t positionOf(std::size_t place) const;

    std::vector<std::size_t> order_;
    std::size_t count_ = 0;
    std::vector<Stretch> stretches_;
    std::vector<TypeACard> room_;
};

/// The cards in their order, those of single items with their value changes and their reduction. They are
/// made in `room` when it holds as many blank cards, as a caller that made them beside other work hands over.
std::vector<TypeACard> typeACards(const Movables& movables, std::vector<CardRow> cards,
                                  std::vector<TypeACard> room = {});

struct CardOptions {
    bool seals = false, pageNumbers = false;
    /// For a run of cards that is printed at once: the document made of the report saves them while it
    /// counts their pages, which only reads them.
    bool isSavedWhilePaged = false;
};

/// Gives the cards their printed numbers, saves them as sql\甲卡 and sets them in the style of the settings.
Report typeACardReport(const Movables& movables, std::vector<TypeACard> cards, CardOptions options);

/// The cards of one holding, which is null for an entry that was never saved. That has no card per serial,
/// and a blank one as a whole. Saves them as sql\丙丁 too.
Report typeACardReportOf(const Movables& movables, const Holding* holding, bool perSerial,
                         CardOptions options);

}  // namespace vurevidi::movable
