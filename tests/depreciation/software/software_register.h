#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "depreciation/engine/small_register.h"
#include "depreciation/software/batch.h"

namespace vurevidi::software {

using depreciation::day;
using depreciation::shown;

/// Three copies at 1,000 for three years, keeping a tenth, under two sources; the two of 行政管理 are raised
/// by 120 a copy in July 111. Over 36 months from February 111, each copy loses 25 a month; over the 42
/// months from February 111 to July 114, the change loses 5 a month, keeping 24, and 11 in the last.
struct SoftwareRegister : testing::Test {
    static constexpr const char* number = "7001010101";
    std::vector<SoftwareBatch> batches{{.inx = 1,
                                        .編號 = number,
                                        .補助 = "自籌",
                                        .新日 = day("111/01/20"),
                                        .購日 = day("111/01/10"),
                                        .新號 = "N1",
                                        .單價 = 1000,
                                        .年限 = 3}};
    std::vector<SoftwareHolding> holdings{
        {.inx = 1, .編號 = number, .序1 = "00003", .序2 = "00003", .數量 = 1, .來源 = "教學訓輔"},
        {.inx = 1, .編號 = number, .序1 = "00001", .序2 = "00002", .數量 = 2, .來源 = "行政管理"}};
    std::vector<SoftwareValueChange> changes{{.inx = 1,
                                              .編號 = number,
                                              .序1 = "00001",
                                              .序2 = "00002",
                                              .數量 = 2,
                                              .增日 = day("111/07/05"),
                                              .增號 = "C1",
                                              .增單 = 120,
                                              .增傳號 = "T1"}};
    std::vector<SoftwareReduction> reductions;
    std::vector<SoftwareCatalogueItem> catalogue{
        {.編號 = number, .品名 = "校務系統", .年限 = 3, .單位 = "套", .殘值 = Decimal::scaled(1, 1)}};

    SoftwareRows rows() const {
        return {batches, holdings, changes, catalogue, day("100/01/01"), reductions};
    }
    SoftwareEntries entries(const char* date, BatchOptions options = {}) const {
        return 軟體折舊計算_批次(rows(), day(date), options);
    }
    std::vector<KeptSoftwareEntry> kept(const char* date) const {
        return 軟體折舊計算_批次_保留報廢(
            {batches, holdings, changes, catalogue, day("100/01/01"), reductions}, day(date));
    }
    std::vector<std::string> run(const char* date, std::vector<std::string> fields,
                                 BatchOptions options = {}) const {
        return shown(entries(date, options), fields);
    }
    std::vector<std::string> figures(const char* date, BatchOptions options = {}) const {
        return run(date,
                   {"表單別", "序號", "來源區分", "數量", "金額", "殘值", "每月折舊", "本月折舊", "累計折舊"},
                   options);
    }
    /// Gives the copies from `serial` on of the holding that starts at `first` a row of their own, as a
    /// transfer of them does.
    void split(const char* first, std::int64_t serial) {
        const auto holding =
            std::ranges::find_if(holdings, [&](const SoftwareHolding& row) { return row.序1 == first; });
        SoftwareHolding rest = *holding;
        setRange(rest, {serial, rangeOf(*holding).last});
        setRange(*holding, {rangeOf(*holding).first, serial - 1});
        holdings.push_back(rest);
    }
    void reduce(const char* first, const char* last, std::int64_t units, const char* date) {
        reductions.push_back({.inx = 1,
                              .編號 = number,
                              .序1 = first,
                              .序2 = last,
                              .數量 = units,
                              .減日 = day(date),
                              .減號 = "R1",
                              .減傳號 = "T9"});
    }
};

}  // namespace vurevidi::software
