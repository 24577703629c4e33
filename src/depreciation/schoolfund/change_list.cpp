/*
 * Turns a fund's worksheet rows into a list of changes: the increases, the decreases, then one
 * depreciation row per class that lost value. In the base month the classes taken over are put in
 * front and the order is kept; otherwise the list is sorted by class code, number and serial.
 * Nearly every entry is made through listed, which derives the class code q from the number, and
 * the sorting and the printed subtotals go by that code.
 */
#include "depreciation/schoolfund/change_list.h"

#include <algorithm>
#include <map>

#include "common/value/queries.h"
#include "depreciation/engine/category.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::Categories;
using depreciation::Category;
using worksheet::Row;
using worksheet::Rows;

/// Stands for all land improvements.
const Text improvementsNumber = "111000";

// Fills the Row part of the change and leaves its other fields at their defaults. q is worked out
// only here, so code that later moves a change to another class must set q again.
ListedChange listed(Row row) {
    ListedChange change;
    static_cast<Row&>(change) = std::move(row);
    change.q = worksheet::classCodeOf(change.編號);
    return change;
}

// The whole row is kept, so its count and price serve as the increase.
ListedChange increaseOf(const Row& row, Fund fund) {
    ListedChange change = listed(row);
    if (fund != Fund::Deferred) change.增面 = row.s3;
    return change;
}

// Only chosen fields are copied. Taking the whole row would carry its count and price into the
// increase columns.
ListedChange decreaseOf(const Row& row, Fund fund) {
    ListedChange change = listed({.編號 = row.編號,
                                  .新日 = row.原日.isEmpty() ? row.新日 : row.原日,
                                  .年限 = row.年限,
                                  .廠牌 = row.廠牌,
                                  .型式 = row.型式,
                                  .品名 = row.品名,
                                  .單位 = row.單位,
                                  .減損 = row.減損,
                                  .減核 = row.減核,
                                  .序1 = row.序1,
                                  .序2 = row.序2});
    // A decrease has negative figures in the worksheet: a count of -3 is listed as 3.
    change.減數 = -row.數量;
    // Books of a reported fund leave at their full price, matching takenOver, which gives books no
    // depreciation line. Other items leave at the month's figure.
    change.減值 = isReportedToAuthority(fund) && isBook(row.編號) ? -row.總價 : -row.本月;
    if (fund != Fund::Deferred) change.減面 = -row.s3;
    // A zero count would divide by zero, so the unit price then stays at its default. A price of
    // -9000 over 3 pieces gives 3000. Where the value is next rebuilt from this rounded price, it
    // can differ slightly from the row's price.
    if (change.減數 != 0) change.單價 = worksheet::roundedQuotient(row.總價.abs(), change.減數);
    // What has no service life leaves at its unit value.
    if (isReportedToAuthority(fund) && change.減數 > 0 && row.年限 == 0)
        change.減值 = change.單價 * change.減數;
    return change;
}

/// A row for each category whose carried rows that pass the test have lost value.
void addDepreciation(ChangeList& list, const Rows& rows, bool (*takes)(const Text& 編號),
                     std::span<const CatalogueItem> catalogue) {
    // The map sums by class code and also hands the classes over in the order of their codes.
    std::map<Text, Decimal> lost;
    for (const Row& row : rows) {
        // What a row lost is its figure of last month less this month's: 1200 and then 1150 adds
        // 50.
        if (row.isCarried() && takes(row.編號)) lost[worksheet::classCodeOf(row.編號)] += row.上月 - row.本月;
    }
    for (const auto& [code, amount] : lost) {
        if (amount <= 0) continue;
        const auto item = std::ranges::find(catalogue, code, &CatalogueItem::編號);
        // A class that the catalogue lacks still gets its row, named 折舊 alone.
        const Text name = item == catalogue.end() ? Text() : item->品名.trimmed();
        // Code "3" becomes number "300000".
        list.push_back(listed({.編號 = code + "00000", .品名 = name + "折舊"}));
        list.back().減值 = amount;
    }
}

ChangeList changesOfPeriod(const Rows& rows, Fund fund, std::span<const CatalogueItem> catalogue) {
    ChangeList list;
    // Two passes keep increases ahead of decreases, which shows in the base month, when the list
    // is not sorted.
    for (const Row& row : rows) {
        if (row.isIncrease()) list.push_back(increaseOf(row, fund));
    }
    for (const Row& row : rows) {
        if (row.isDecrease()) list.push_back(decreaseOf(row, fund));
    }
    // Movable property gets depreciation rows only for the reported funds, real property for every
    // fund.
    if (isReportedToAuthority(fund)) addDepreciation(list, rows, isMovable, catalogue);
    addDepreciation(list, rows, isRealProperty, catalogue);

    const Text misnumbered = "100000";
    // The class code is derived again with the new number; otherwise the row would be sorted and
    // summed under its old class.
    for (ListedChange& change : list) {
        if (!change.編號.beginsWith(misnumbered)) continue;
        change.編號 = improvementsNumber;
        change.q = worksheet::classCodeOf(change.編號);
    }
    // The marker row keeps the list from being empty and makes the printed list say that nothing
    // changed.
    if (list.empty()) list.emplace_back().編號 = Change::markerNumber;
    return list;
}

/// A class of property as it is taken over from the public budget at the base date.
struct TakenClass {
    const char *編號, *品名;
    Categories categories;
};

constexpr TakenClass machinery{"300000", "機械及設備", depreciation::allMachinery};
constexpr Categories vehicles{Category::MotorVehicles, Category::Motorcycles};
constexpr TakenClass otherTransport{"400000", "交通運輸及設備／其他", Category::OtherTransport};
constexpr TakenClass books{"503000", "什項設備／圖書", Category::Books};
constexpr TakenClass miscellaneous{
    "500000", "什項設備／其他", {Category::Class504, Category::OtherMiscellaneous}};

const std::vector<TakenClass> reportedClasses{
    machinery,
    {"402010", "交通運輸及設備／船", Category::Ships},
    {"403020", "交通運輸及設備／飛機", Category::Aircraft},
    {"401070", "交通運輸及設備／汽機車", vehicles},
    otherTransport,
    books,
    miscellaneous,
};

// Unlike the reported classes, these include land and buildings, and count ships and aircraft with
// the motor vehicles.
const std::vector<TakenClass> otherPublicClasses{
    {"100000", "土地", Category::Land},
    {"111000", "土地改良物", Category::LandImprovements},
    {"201030", "房屋建築及設備／辦公房屋", Category::OfficeBuildings},
    {"201060", "房屋建築及設備／宿舍", Category::Dormitories},
    {"201070", "房屋建築及設備／其他", Category::OtherBuildings},
    machinery,
    {"401070", "交通運輸及設備／汽機車", {Category::Ships, Category::Aircraft, vehicles}},
    otherTransport,
    books,
    miscellaneous,
};

/// Each class comes in at cost, and then loses what it had lost before the base date.
ChangeList takenOver(const Rows& rows, Fund fund) {
    ChangeList list;
    for (const TakenClass& taken : fund == Fund::OtherPublic ? otherPublicClasses : reportedClasses) {
        ListedChange transfer = listed({.編號 = taken.編號, .品名 = taken.品名, .減核 = "公務預算轉列"});
        ListedChange lost = listed({.編號 = taken.編號, .品名 = taken.品名, .減核 = "提列折舊"});
        // An item that cost 1000 and stood at 700 last month adds 1000 to the transfer and 300 to
        // the loss.
        for (const Row& row : rows) {
            if (!row.isCarried() || !taken.categories.takes(row.編號)) continue;
            transfer.數量 += row.數量;
            transfer.總價 += row.總價;
            transfer.增面 += row.s3;
            lost.減值 += row.總價 - row.上月;
        }
        // Only movable classes of other public bodies are dropped when they hold nothing. The
        // remaining classes are listed even with zero figures.
        if (fund == Fund::OtherPublic && isMovable(transfer.編號) && transfer.數量 <= 0) continue;
        list.push_back(transfer);
        // Land and books come in at cost with no depreciation line after it.
        if (!isLand(lost.編號) && !isBook(lost.編號)) list.push_back(lost);
    }
    return list;
}

}  // namespace

ChangeList changeListOf(const Rows& rows, Fund fund, bool isBaseMonth,
                        std::span<const CatalogueItem> catalogue) {
    ChangeList list = changesOfPeriod(rows, fund, catalogue);
    if (isBaseMonth && fund != Fund::Deferred) {
        const ChangeList taken = takenOver(rows, fund);
        // Both parts keep their own order here, the classes taken over coming first.
        list.insert(list.begin(), taken.begin(), taken.end());
    } else {
        sortBy(list, &ListedChange::q, &Row::編號, &Row::序1);
    }
    // Runs after the sort, so the full numbers of land improvements still decide their order
    // before they are cut to the common one.
    for (ListedChange& change : list) {
        if (isReportedToAuthority(fund) && change.編號.beginsWith(improvementsNumber))
            change.編號 = improvementsNumber;
    }
    return list;
}

void sortForPrinting(ChangeList& list) {
    // Brings equal class codes together, which the printed list needs to give each class a single
    // subtotal.
    sortBy(list, &ListedChange::q);
}

}  // namespace vurevidi::schoolfund
