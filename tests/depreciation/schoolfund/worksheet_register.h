#pragma once

#include "depreciation/engine/small_register.h"
#include "depreciation/schoolfund/runs.h"

namespace vurevidi::schoolfund {

using depreciation::day;
using depreciation::shown;

/// A register in memory whose catalogue gives structures a life of five years.
struct WorksheetRegister : depreciation::SmallRegister {
    static constexpr const char *machine = "314010103", *volume = "5030000", *share = "8010101";
    static constexpr const char *parcel = "1010101", *fence = "1110101", *office = "2010301";

    WorksheetRegister() {
        catalogue = {{machine, "電腦", 5, "台"}, {volume, "圖書", 5, "冊"}, {share, "股票", 0, "股"},
                     {parcel, "校地", 0, "筆"},  {fence, "圍牆", 5, "個"},  {office, "大樓", 5, "棟"}};
    }

    static Period monthOf(const char* date) {
        return {Month(day(date)).firstDay(), Month(day(date)).lastDay()};
    }
    /// The worksheet of the month that the date lies in.
    worksheet::Rows month(const char* date) const {
        return worksheetOf(assets(), monthOf(date), monthlyRules());
    }
    worksheet::Rows handover(const char* date) const {
        return worksheetOf(assets(), {monthOf(date).start, day(date)}, handoverRules());
    }

    /// The movables of a year that is hard to carry from one month to the next: value changes before and
    /// after reductions, reductions of part of a group, a batch entered late and reduced on its first day,
    /// books raised on the day that they come, a batch entered five months after its purchase.
    void addAYearOfMovables() {
        buy(machine, 1, "109/06/10", 720);
        for (const SerialRange range : {SerialRange{1, 4}, {5, 6}, {7, 7}, {8, 10}}) hold(range, "A");
        hold({11, 12}, "B");
        change({1, 7}, "114/01/31", 60);
        change({8, 10}, "114/03/31", -36);
        reduce({5, 6}, "114/03/05").單價 = 780;
        reduce({7, 7}, "114/03/25").單價 = 780;
        reduce({11, 12}, "114/05/31").單價 = 720;
        change({1, 4}, "114/09/30", 12);
        reduce({8, 10}, "114/10/01").單價 = 684;
        buy(machine, 2, "113/08/20", 1440);
        batches.back().新日 = day("114/01/30");
        hold({13, 15});
        hold({16, 16});
        reduce({16, 16}, "114/01/31").單價 = 1440;
        buy(volume, 3, "114/07/31", 333);
        hold({1, 5});
        hold({6, 7});
        change({1, 7}, "114/07/31", 7);
        reduce({6, 7}, "114/11/11").單價 = 340;
        // Entered in June, five months after its purchase, and two of its five leave in July.
        buy(machine, 4, "114/01/10", 12000);
        batches.back().新日 = day("114/06/15");
        hold({1, 3}, "A");
        hold({4, 5}, "A");
        reduce({4, 5}, "114/07/20").單價 = 12000;
        // One of three leaves in May.
        buy(machine, 5, "113/01/15", 1100);
        hold({1, 2}, "A");
        hold({3, 3}, "A");
        reduce({3, 3}, "114/05/12").單價 = 1100;
    }

    /// Registers the real item with serial 0001 on the day of its acquisition.
    void acquire(const Text& number, const char* date, Decimal amount, const Text& remark = {}) {
        if (isLand(number)) {
            land.push_back({.編號 = number, .序 = "0001", .a10 = day(date), .mm2 = remark});
        } else if (isBuilding(number)) {
            buildings.push_back(
                {.編號 = number, .序 = "0001", .F05 = day(date), .G08 = remark, .源 = "自籌"});
        } else {
            improvements.push_back({.編號 = number, .序 = "0001", .日期 = day(date), .源 = "自籌"});
        }
        book(number, date, "增加", amount);
    }
};

}  // namespace vurevidi::schoolfund
