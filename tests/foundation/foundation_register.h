#pragma once

#include <gmock/gmock.h>

#include "records/movable.h"
#include "records/property_number.h"
#include "records/real.h"
#include "records/settings.h"
#include "support/driver.h"
#include "support/rows.h"

namespace vurevidi::foundation {

inline Date day(const char* roc) {
    return Date::parseRoc(roc).value();
}

using test::shown;

/// A school whose general property changes in both halves of ROC year 114:
///
/// - the parcel 10101 bought in 113 for 5,000,000, enlarged on 03/10 for 1,200,000 and cut by 800,000 on
/// 08/20;
/// - a wall (1110101) built on 04/02 for 300,000;
/// - the building 2010101 of 110, 20,000,000, enlarged on 09/15 for 2,500,000; a ledger line of 2010102
///   with no building takes 100,000 away on 05/05;
/// - four computers of 113 at 25,000 (holdings 1-2 and 3-4), raised by 500 each on 04/01, the first two
///   lowered by 1,000 each on 10/01, the last two reduced on 11/11 at 25,500;
/// - five books of 02/15 at 400 (holdings 1-2 and 3-5), the first two lost on 12/01 at 400;
/// - two computers of 05/20 at 18,000, the second reduced on 06/10;
/// - a batch whose number the catalogue lacks, which counts nowhere;
/// - account-only amounts of 100,000 land, 10,000 improvements, 20,000 buildings, 5,000 books and 10,000
///   equipment in all.
class FoundationRegister : public testing::Test, public test::Driver {
protected:
    FoundationRegister() {
        catalogueTable(root, WorkArea::General).clear();
        updateSettings(root, [](Settings& stored) {
            stored.校名 = "青嵐高中";
            const auto set = [&](BalanceClass balanceClass, int amount) {
                stored.accountOnly(WorkArea::General, balanceClass).amount = amount;
            };
            set(BalanceClass::Land, 100000);
            set(BalanceClass::LandImprovements, 10000);
            set(BalanceClass::Buildings, 20000);
            set(BalanceClass::Books, 5000);
            set(BalanceClass::MotorVehicles, 1000);
            set(BalanceClass::OtherTransport, 2000);
            set(BalanceClass::OtherEquipment, 3000);
            set(BalanceClass::Machinery, 4000);
        });
    }

    void fillRegister() {
        name("5030101-01", "圖書", "冊");
        name("3140101-03", "電腦", "台");

        landTable(root, WorkArea::General)
            .append({.編號 = "10101",
                     .序 = "0001",
                     .品名 = "校地",
                     .a02 = "臺中市",
                     .a03 = "西屯區",
                     .a04段 = "學府",
                     .a04小段 = "一",
                     .a05本 = "0123",
                     .a05子 = "0004",
                     .a13 = "西字第12號"});
        book("10101", "0001", "113/05/01", 5000000, 300, "購置");
        book("10101", "0001", "114/03/10", 1200000, 50, "增購", "教育部補助");
        book("10101", "0001", "114/08/20", -800000, -40, "道路徵收");

        improvementTable(root, WorkArea::General)
            .append({.編號 = "1110101",
                     .序 = "0001",
                     .品名 = "圍牆",
                     .縣市 = "臺中市",
                     .鄉鎮 = "西屯區",
                     .段 = "學府段",
                     .地號 = "0123"});
        book("1110101", "0001", "114/04/02", 300000, 0, "新建");

        buildingTable(root, WorkArea::General)
            .append({.編號 = "2010101",
                     .序 = "0001",
                     .品名 = "教室",
                     .名稱 = "明德樓",
                     .F071 = "四層",
                     .F081 = Decimal::scaled(80050, 2),
                     .F082 = Decimal::scaled(2025, 2),
                     .H011 = "學府",
                     .H012 = "一"});
        book("2010101", "0001", "110/01/01", 20000000, 0, "新建");
        book("2010101", "0001", "114/09/15", 2500000, 0, "增建", "府稅字第1號");
        book("2010102", "0009", "114/05/05", -100000, 0, "拆除");

        enter("3140101-03", "113/10/01", 25000, {.補助 = "自籌"});
        hold({1, 2});
        hold({3, 4});
        change({1, 4}, "114/04/01", 500);
        change({1, 2}, "114/10/01", -1000, "配件拆除移作他用，價值減少一千元");
        reduce({3, 4}, "114/11/11", 25500, "報廢");

        enter("5030101-01", "114/02/15", 400);
        hold({1, 2});
        hold({3, 5});
        reduce({1, 2}, "114/12/01", 400, "遺失");

        enter("3140101-03", "114/05/20", 18000, {.補助 = "教育部", .廠牌 = "宏碁", .型式 = "X1"});
        hold({5, 5});
        hold({6, 6});
        reduce({6, 6}, "114/06/10", 18000, "報廢");

        enter("4999999-99", "114/03/01", 9999);
        hold({1, 1});
    }

    void name(const Text& number, const Text& itemName, const Text& unit) {
        catalogueTable(root, WorkArea::General).append({number, itemName, 5, unit});
    }
    void book(const Text& number, const Text& serial, const char* date, Decimal amount, Decimal area,
              const Text& summary, const Text& funding = {}) {
        ledgerTable(root, WorkArea::General)
            .append({number, serial, day(date), summary, area, amount, funding,
                     amount.sign() > 0 ? "增加" : "減損"});
    }
    void enter(const Text& number, const char* date, Decimal price, Batch more = {}) {
        more.inx = ++batches_;
        more.編號 = number;
        more.新日 = more.購日 = day(date);
        more.單價 = price;
        batchTable(root, WorkArea::General).append(batch_ = more);
    }
    void hold(SerialRange range) {
        Holding holding{.inx = batch_.inx, .編號 = batch_.編號};
        setRange(holding, range);
        holdingTable(root, WorkArea::General).append(holding);
    }
    void reduce(SerialRange range, const char* date, Decimal unitValue, const Text& kind) {
        Reduction reduction{
            .inx = batch_.inx, .編號 = batch_.編號, .減因 = kind, .減日 = day(date), .單價 = unitValue};
        setRange(reduction, range);
        reductionTable(root, WorkArea::General).append(reduction);
    }
    void change(SerialRange range, const char* date, Decimal perUnit, const Text& reason = {}) {
        ValueChange change{
            .inx = batch_.inx, .編號 = batch_.編號, .增日 = day(date), .增單 = perUnit, .增因 = reason};
        setRange(change, range);
        valueChangeTable(root, WorkArea::General).append(change);
    }

private:
    BatchKey batches_ = 0;
    Batch batch_;
};

}  // namespace vurevidi::foundation
