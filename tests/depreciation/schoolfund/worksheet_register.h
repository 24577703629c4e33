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
