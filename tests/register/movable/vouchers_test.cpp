/*
 * Fills a small register with entries, moves, value changes and disposals, then asks for one kind
 * of voucher and compares chosen fields of its rows, joined by a bar. Some tests call the report
 * directly, others go through the screen and read what the desktop recorded as printed. Asking for
 * a voucher with a base number also writes numbers into the register, so the order of the requests
 * inside a test matters.
 */
#include "register/movable/vouchers.h"

#include "register/movable/screens/voucher_screen.h"
#include "small_register.h"

namespace vurevidi::movable {
namespace {

// Without a base number the rows show the numbers that they already have, as the reduction voucher
// does below with T.
VoucherRequest ofTheYear(VoucherKind kind, const Text& base = {}) {
    return {.kind = kind, .firstDay = day(1, 1), .lastDay = day(12, 31), .baseNumber = base};
}

class Vouchers : public SmallRegister {
protected:
    // A request that yields no report fails here at value(). The tests of a refused base number
    // pass no fields, since the error comes before there are rows to read.
    std::vector<std::string> lines(const VoucherRequest& request, const std::vector<std::string>& fields) {
        return linesOf(voucherReport(movables, request).value().rows, fields);
    }

    /// The copy captions of one press of the print button.
    std::vector<std::string> captions() {
        // Emptied before the click, so that the result holds this press alone. The prints stay in
        // the desktop until the next call and can be looked at further.
        desktop.prints.clear();
        click("開始列印");
        std::vector<std::string> printed;
        for (const auto& print : desktop.prints)
            printed.push_back(print.previewed ? "preview"
                                              : print.document.report().variables.at("gg").text().utf8());
        return printed;
    }
};

TEST_F(Vouchers, EachBoundOfTheNumbersCountsOverItsOwnLength) {
    for (const char* number : {"A10-002", "A11-001", "A11-002", "A12", "B"}) {
        Entry entry = entryOf(1, 100);
        entry.batch.新號 = number;
        // The item is moved under the same number that its batch has, so that the increase and the
        // transfer voucher can be asked with the same bounds.
        const std::int64_t serial = movables.holdings[saveEntry(movables, entry)].序1.toInt();
        post("移動", {serial, serial}, {.voucherNumber = number});
    }
    // Without a last number the first one bounds both ends: cut to three characters, A11-001 and
    // A11-002 equal A11, while A12 lies above it.
    EXPECT_THAT(lines({.firstNumber = "A11"}, {"新號"}), ElementsAre("A11-001", "A11-002"));
    // The lower bound is compared over seven characters and lets A12 and B through; the upper
    // bound is compared over one, which keeps A12 and shuts out B.
    EXPECT_THAT(lines({.firstNumber = "A11-002", .lastNumber = "A"}, {"新號"}),
                ElementsAre("A11-002", "A12"));
    // Only the increase voucher cuts its numbers to the length of the first bound.
    EXPECT_THAT(lines({.firstNumber = "A11", .lastNumber = "A11-001"}, {"新號"}),
                ElementsAre("A11-001", "A11-002"));
    // Here the upper bound counts over its own seven characters, so A11-002 lies above A11-001 and
    // drops out.
    EXPECT_THAT(lines({VoucherKind::Transfer, "A11", "A11-001"}, {"移號"}), ElementsAre("A11-001"));
    // A request with upper bounds alone gives no report.
    EXPECT_FALSE(voucherReport(movables, {.lastNumber = "B", .lastDay = day(12, 31)}));
}

TEST_F(Vouchers, IncreasesAreCountedByCustodyAndABatchKeepsItsLastNumber) {
    acquire(4, 400);
    acquire(1, 100);
    post("移動", {1, 1}, {.unit = "A", .custodian = "P"});
    post("移動", {5, 5}, {.unit = "A", .custodian = "P"});
    post("移動", {2, 2}, {.unit = "A", .custodian = "Q"});
    post("移動", {3, 4}, {});

    // Nine characters are one too many, and the refusal must leave both batches without a number.
    EXPECT_THAT([&] { lines(ofTheYear(VoucherKind::Increase, "123456789"), {}); }, failsWith("最多 8 碼"));
    EXPECT_THAT(linesOf(movables.batches, {"新號"}), ElementsAre("", ""));
    // Blank custody comes first, so items 3 and 4 get A11-001. Items 1 and 5 share A11-002
    // although they come from two batches, and item 2 under Q gets A11-003.
    VoucherRequest request = ofTheYear(VoucherKind::Increase, "A11");
    EXPECT_THAT(
        lines(request, {"序1", "新號", "總價"}),
        ElementsAre("00003|A11-001|200", "00001|A11-002|100", "00005|A11-002|100", "00002|A11-003|100"));
    // The items of the first batch are spread over three vouchers, and the batch ends up with the
    // highest of their numbers.
    EXPECT_THAT(linesOf(movables.batches, {"新號"}), ElementsAre("A11-003", "A11-002"));

    // With item names left out, a batch without a 型式 shows its name there instead, as item 5 does;
    // the others keep M3.
    movables.batches.update(1, [](Batch& batch) { batch.型式 = {}; });
    request = ofTheYear(VoucherKind::Increase);
    request.unpaged = request.withoutItemNames = true;
    EXPECT_THAT(lines(request, {"序1", "使用", "品名", "型式"}),
                ElementsAre("00005|||個人電腦", "00001|||M3", "00002|||M3", "00003|||M3"));
}

TEST_F(Vouchers, AThousandthIncreaseVoucherIsRefusedBeforeAnyNumberIsStored) {
    Transaction transaction(root);
    // A thousand custodians need a thousand vouchers, one more than a suffix of three digits can
    // number.
    for (int custodian = 0; custodian < 1000; ++custodian) {
        Entry entry = entryOf(1, 100);
        entry.holding.保管 = std::to_string(custodian);
        saveEntry(movables, entry);
    }
    transaction.commit();
    EXPECT_THAT([&] { lines(ofTheYear(VoucherKind::Increase, "A"), {}); }, failsWith("999"));
    EXPECT_THAT(linesOf(movables.batches, {"新號"}), testing::Each(""));
}

TEST_F(Vouchers, TheOtherKindsStoreTheBaseNumberInTheirOwnRowsOnly) {
    acquire(6, 600);
    // The fraction shows which vouchers round: the reduction voucher does, the transfer, value
    // change and transfer-out vouchers do not.
    movables.batches.update(0, [](Batch& batch) { batch.單價 = 100.25_dec; });
    // Dated in the year before, this change is part of the earlier value but gets no line and no
    // number on this year's voucher.
    changeValue({1, 6}, 10, Date::roc(113, 12, 31));
    changeValue({1, 6}, -3, day(2, 1));
    post("移動", {1, 1}, {.date = day(2, 1), .unit = "圖書館"});
    post("贈與", {2, 3}, {.date = day(6, 1), .place = "某國小"});
    post("報廢", {4, 4}, {.date = day(6, 1)});

    EXPECT_THAT([&] { lines(ofTheYear(VoucherKind::Transfer, "1234567890"), {}); }, failsWith("最多 9 碼"));
    // The value is 100.25 + 10; the fall of 3 on the day of the move itself is not yet in it.
    EXPECT_THAT(lines(ofTheYear(VoucherKind::Transfer, "M"), {"移號", "使用A", "總價"}),
                ElementsAre("M|圖書館|110.25"));
    // Six items at 110.25 make 661.5 before the change, and six times -3 makes -18.
    EXPECT_THAT(lines(ofTheYear(VoucherKind::ValueChange, "V"), {"增號", "原價", "增值"}),
                ElementsAre("V|661.5|-18"));
    // Two items at 100.25 + 10 - 3 = 107.25 make 214.5.
    EXPECT_THAT(lines(ofTheYear(VoucherKind::TransferOut, "T"), {"減號", "地點", "總價"}),
                ElementsAre("T|某國小|214.5"));
    // This voucher lists the gift as well as the scrapped item. T was stored by the request before
    // it, so the two must stay in this order; 107.25 and 214.5 are rounded to 107 and 215.
    EXPECT_THAT(lines(ofTheYear(VoucherKind::Reduction), {"減號", "保管", "總價", "新", "新日"}),
                ElementsAre("|林|107|0114/03/05|0114/03/01", "T|林|215|0114/03/05|0114/03/01"));

    EXPECT_THAT(linesOf(movables.holdings, {"移號"}), ElementsAre("M", "", "", ""));
    EXPECT_THAT(linesOf(movables.valueChanges, {"增號"}), ElementsAre("", "V"));
    EXPECT_THAT(linesOf(movables.reductions, {"減號"}), ElementsAre("T", ""));
}

TEST_F(NonConsumables, VouchersPrintTheLeadingSixAndCanLeaveOutTheAccountant) {
    const Text longest = "31401010399";
    movables.catalogue.append({.編號 = longest, .品名 = "讀卡機"});
    acquire(1, 100, longest);
    open<VoucherScreen>();
    click("財產增加單");
    click("依「入帳日期」條件列印 ");
    type("開始日期", "0114/01/01");
    click("開始列印");
    EXPECT_THAT(printed().text(), testing::AllOf(HasSubstr("6" + longest.utf8()), HasSubstr("主辦主計人員")));
    // The leading 6 exists in the work table and on paper alone; the holding keeps its eleven
    // digits.
    EXPECT_EQ(root.read("sql/證").get(0, "編號").text(), "6" + longest);
    EXPECT_EQ(movables.holdings[0].編號, longest);

    click("無須「會計」用印");
    click("開始列印");
    EXPECT_THAT(printed().text(), Not(HasSubstr("主辦主計人員")));
}

/// Every voucher fills in the day it was made out, from its own date, as the reduction voucher does.
TEST_F(Vouchers, EachKindPrintsTheDateOfItsOwnChange) {
    acquire(6, 600);
    post("移動", {1, 1}, {.date = day(2, 1), .unit = "圖書館"});
    changeValue({2, 6}, -3, day(4, 20));
    post("贈與", {3, 3}, {.date = day(6, 1), .place = "某國小"});
    const std::vector<std::pair<VoucherKind, const char*>> cases{
        {VoucherKind::Increase, "填單日期：114年3月5日"},
        {VoucherKind::Transfer, "填單日期：114年2月1日"},
        {VoucherKind::ValueChange, "填單日期：114年4月20日"},
        {VoucherKind::TransferOut, "填單日期：114年6月1日"},
        {VoucherKind::Reduction, "填單日期：114年6月1日"}};
    for (const auto& [kind, dated] : cases) {
        Report voucher = voucherReport(movables, ofTheYear(kind)).value();
        // The copy caption is filled in by hand, because no screen does it here.
        voucher.variables["gg"] = Text("第 一 聯");
        EXPECT_THAT(Document(voucher, {}).text(), HasSubstr(dated)) << int(kind);
    }
}

TEST_F(Vouchers, TheScreenPrintsTheChosenCopies) {
    open<VoucherScreen>();
    EXPECT_FALSE(isVisible("無須「會計」用印"));
    click("財產移動單");
    click("依「編號」條件列印");
    EXPECT_FALSE(isEnabled("開始列印") || isEnabled("設定回存編號"));
    // An empty start number prints nothing.
    type("起始編號", "");
    EXPECT_THAT(captions(), IsEmpty());
    EXPECT_EQ(text("結束日期"), "0114/12/31");

    type("起始編號", "A");
    EXPECT_THAT(captions(), ElementsAre("第 　 聯"));
    click("預覽");
    click("第二聯");
    EXPECT_THAT(captions(), ElementsAre("preview"));
    click("不分聯");
    click("有第四聯");
    click("不分聯");
    // Preview is not offered for several copies, and the earlier choice of it no longer applies:
    // all four are printed.
    EXPECT_FALSE(isEnabled("預覽"));
    EXPECT_THAT(captions(), ElementsAre("第 一 聯", "第 二 聯", "第 三 聯", "第 四 聯"));
    std::vector<std::string> names;
    for (const auto& print : desktop.prints) names.push_back(print.document.name());
    // Each copy printed to PDF is offered a file of its own.
    EXPECT_THAT(names, ElementsAre("財產移動單-第一聯", "財產移動單-第二聯", "財產移動單-第三聯",
                                   "財產移動單-第四聯"));
    for (const char* copy : {"第一聯", "第二聯", "第三聯"}) click(copy);
    EXPECT_THAT(captions(), ElementsAre("第 四 聯", "第 　 聯"));

    // Choosing another kind of voucher disables printing and the start number again, although a
    // number had been typed.
    click("財產減損單");
    EXPECT_FALSE(isEnabled("開始列印") || isEnabled("起始編號"));
}

}  // namespace
}  // namespace vurevidi::movable
