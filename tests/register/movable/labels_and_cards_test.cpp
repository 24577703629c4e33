#include <numeric>

#include "common/value/queries.h"
#include "register/movable/cards.h"
#include "register/movable/labels.h"
#include "small_register.h"

namespace vurevidi::movable {
namespace {

const LabelSource desks{.編號 = "5010301",
                        .start = 99,
                        .數量 = 2,
                        .廠牌 = "禾光 ",
                        .型式 = " M3",
                        .年限 = 8,
                        .單價 = 500,
                        .使用 = "總務處",
                        .保管 = "林",
                        .地點 = "倉庫"};

TEST(Labels, NumberEachSerialInTheStyleOfTheScreen) {
    EXPECT_THAT(linesOf(labelsOf({desks}, {}, WorkArea::General), {"編號", "規格", "年限"}),
                ElementsAre("5010301-00099|禾光  M3| 8", "5010301-00100|禾光  M3| 8"));
    const LabelStyle padded{.paddedNumber = true, .gap = " "};
    EXPECT_THAT(linesOf(labelsOf({desks}, {}, WorkArea::NonConsumables, padded), {"編號", "規格"}),
                Contains("65010301    -00099|禾光 M3"));
}

TEST(Labels, LeaveOutWhatTheSettingsOmit) {
    const std::pair<Settings, const char*> cases[]{
        {{}, "單位：總務處    地點：倉庫    保管：林|500"},
        {{.標_單 = true}, "    地點：倉庫    保管：林|500"},
        {{.標_人 = true, .標_單 = true}, "    地點：倉庫|500"},
        {{.標_價 = true, .標_人 = true, .標_地 = true, .標_單 = true}, "|0"}};
    for (const auto& [unit, expected] : cases)
        EXPECT_EQ(linesOf(labelsOf({desks}, unit, WorkArea::General), {"保管", "單價"}).front(), expected);
}

class Cards : public SmallRegister {
protected:
    /// Three serials of one number: all three lose 10 on 04/01 and gain 50 on 09/01, serial 3 gains 5, 6 and
    /// 7 from May to July, and serial 2 is scrapped on 10/01 (voucher D1).
    void changeThreeSerials() {
        acquire(3, 3000);
        changeValue({1, 3}, 50, day(9, 1));
        changeValue({1, 3}, -10, day(4, 1));
        for (const int month : {5, 6, 7}) changeValue({3, 3}, month, day(month, 1));
        post("報廢", {2, 2}, {.date = day(10, 1), .voucherNumber = "D1", .place = "庫房", .reason = "毀損"});
    }

    /// One card for each serial of every holding, in the order of their serials.
    std::vector<CardRow> cardsBySerial() const {
        std::vector<CardRow> cards;
        for (const Holding& holding : movables.holdings) addSerialCards(movables, holding, cards);
        sortBy(cards, &CardRow::序);
        return cards;
    }
};

TEST_F(Cards, NoSheetShowsWhatIsOmitted) {
    for (const int sheet : {1, 2, 3}) {
        updateSettings(root, [&](Settings& unit) {
            unit.標 = sheet;
            unit.標_價 = unit.標_人 = true;
        });
        const Report report = labelReport(root, labelsOf({desks}, settings(root), movables.area), true);
        const Document labels(report, {});
        EXPECT_THAT(labels.text(),
                    testing::AllOf(HasSubstr("倉庫"), Not(HasSubstr("林")), Not(HasSubstr("金額"))));
        // The preview and the file are named after the document, not the layout.
        EXPECT_EQ(labels.title(), "財產標籤") << sheet;
    }
}

TEST_F(Cards, ASerialGetsItsFourEarliestChangesEvenFromBeforeItWasSplitOff) {
    changeThreeSerials();
    post("變賣", {3, 3}, {.date = day(11, 1)});
    const auto cardOf = [&](std::int64_t serial, const std::vector<std::string>& fields) {
        const auto cards = serialCards(movables, movables.holdings[holdingWith(serial)]);
        return linesOf(typeACards(movables, cards), fields).at(0);
    };

    EXPECT_EQ(cardOf(2, {"k", "a", "金額", "a16", "a25", "a32", "a33", "a34", "a36", "減因", "繳存"}),
              "3|3|1000|10|50|財產減損單|D1|毀損|1040|報廢|庫房");
    EXPECT_EQ(cardOf(3, {"a", "a16", "a25", "a35", "a45", "減日"}), "4|10|5|6|7|0114/11/01");

    const auto first = typeACards(movables, serialCards(movables, movables.holdings[holdingWith(1)]));
    EXPECT_THAT(Document(typeACardReport(movables, first, {}), {}).text(), HasSubstr("50 |  | 1,040"));
}

TEST_F(Cards, CardsMadeTogetherEachGetTheLinesOfTheirOwnSerial) {
    changeThreeSerials();
    // As in a listing by custodian, the number comes back, from its first serial, after the others.
    std::vector<CardRow> cards;
    for (const std::int64_t serial : {1, 2, 3, 1}) {
        std::ranges::move(serialCards(movables, movables.holdings[holdingWith(serial)]),
                          std::back_inserter(cards));
    }
    // serial | lines, earliest first                        | a
    //   1    | -10 on 04/01, +50 on 09/01                    | 2
    //   2    | -10, +50, reduction D1 on 10/01               | 3
    //   3    | -10, +5 on 05/01, +6 on 06/01, +7 on 07/01    | 4
    EXPECT_THAT(linesOf(typeACards(movables, cards), {"序", "a", "a16", "a25", "a33", "a45"}),
                ElementsAre("00001|2|10|50||0", "00002|3|10|50|D1|0", "00003|4|10|5||7", "00001|2|10|50||0"));
}

TEST_F(Cards, TheCardOfAWholeHoldingHasNoLines) {
    Entry entry = entryOf(3, 3000);
    entry.holding.memo = "備註 ";
    entry.batch.補助 = "校務基金";
    const Holding holding = movables.holdings[saveEntry(movables, entry)];
    changeValue({1, 3}, 50, day(9, 1));
    EXPECT_THAT(linesOf(typeACards(movables, holdingCard(movables, holding)),
                        {"序", "數量", "金額", "memo", "a", "型式"}),
                ElementsAre("00001 ~ 00003|3|3000|備註校務基金||禾光M3"));
}

TEST_F(Cards, ALongRunMadeOnSeveralThreadsGivesEachCardTheLinesOfItsSerial) {
    // Enough cards for threads to share them out in stretches of some thousands, with changes across the
    // ends of those stretches.
    constexpr std::int64_t count = 9000;
    acquire(count, count * 1000);
    changeValue({2000, 2100}, 50, day(4, 1));
    changeValue({4000, 4200}, -10, day(5, 1));
    post("報廢", {4097, 4097}, {.date = day(6, 1), .voucherNumber = "D1"});
    std::vector<CardRow> cards;
    for (const Holding& holding : movables.holdings)
        std::ranges::move(serialCards(movables, holding), std::back_inserter(cards));
    sortBy(cards, &CardRow::序);
    ASSERT_EQ(cards.size(), std::size_t(count));

    // serial        | lines                           | a
    // 2000 to 2100  | +50 on 04/01                    | 1
    // 4000 to 4200  | -10 on 05/01, and for 4097 the  | 1, 2
    //               | reduction D1 of 1000 - 10 = 990 |
    // any other     | none                            |
    const auto expected = [](std::int64_t serial) {
        const std::string number = serialText(serial).utf8();
        if (serial >= 2000 && serial <= 2100) return number + "|1|50|0||0";
        if (serial == 4097) return number + "|2|0|10|D1|990";
        if (serial >= 4000 && serial <= 4200) return number + "|1|0|10||0";
        return number + "||0|0||0";
    };
    const std::vector<std::string> fields{"序", "a", "a15", "a16", "a23", "a26"};
    std::vector<std::string> inOrder, backwards;
    for (std::int64_t serial = 1; serial <= count; ++serial) inOrder.push_back(expected(serial));
    backwards.assign(inOrder.rbegin(), inOrder.rend());

    // Backwards, each card's walk begins afresh; made in room made beforehand, the cards are the same.
    const std::vector<CardRow> reversed(cards.rbegin(), cards.rend());
    EXPECT_EQ(linesOf(typeACards(movables, reversed), fields), backwards);
    EXPECT_EQ(linesOf(typeACards(movables, cards, std::vector<TypeACard>(cards.size())), fields), inOrder);
    EXPECT_EQ(linesOf(typeACards(movables, std::move(cards)), fields), inOrder);
}

TEST_F(Cards, APlanTakesTheCardsInItsOrderAndLeavesOutThoseReducedUnlessAsked) {
    // Stretches of some thousands of cards, of which one loses an item from the history in the third and one
    // by its own row in the fifth, so that the later stretches' places move up.
    constexpr std::int64_t count = 9000;
    acquire(count, count * 1000);
    changeValue({4000, 4200}, -10, day(5, 1));
    post("報廢", {4097, 4097}, {.date = day(6, 1), .voucherNumber = "D1"});
    std::vector<CardRow> cards = cardsBySerial();
    cards[9].減日 = day(7, 1);
    std::vector<std::size_t> backwards(cards.size());
    std::iota(backwards.rbegin(), backwards.rend(), 0);

    // serial        | lines                           | a    | kept unless reduced ones are asked for
    // 4097          | -10 on 05/01, reduction D1      | 2    | no
    // 4000 to 4200  | -10 on 05/01                    | 1    | yes
    // 10            | none, reduced by its own row    |      | no
    // any other     | none                            |      | yes
    const auto expected = [](bool withReduced) {
        std::vector<std::string> lines;
        for (std::int64_t serial = count; serial >= 1; --serial) {
            const std::string number = serialText(serial).utf8();
            if (serial == 4097) {
                if (withReduced) lines.push_back(number + "|2|10|D1|0114/06/01");
            } else if (serial >= 4000 && serial <= 4200) {
                lines.push_back(number + "|1|10||");
            } else if (serial != 10 || withReduced) {
                lines.push_back(number + "||0||" + (serial == 10 ? "0114/07/01" : ""));
            }
        }
        return lines;
    };
    const std::vector<std::string> fields{"序", "a", "a16", "a23", "減日"};
    for (const bool withReduced : {false, true}) {
        TypeACardPlan plan(movables, cards, backwards, withReduced);
        EXPECT_EQ(linesOf(std::move(plan).make(cards), fields), expected(withReduced)) << withReduced;
    }
}

}  // namespace
}  // namespace vurevidi::movable
