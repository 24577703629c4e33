#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "depreciation/worksheet/chosen_month.h"
#include "depreciation/worksheet/row.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {

/// A holding's batch, or a real item, in one source.
using ItemKey = std::tuple<Text, BatchKey, Text, Text>;

/// What each holds at the start and at the end of the worksheet's month.
inline std::map<ItemKey, std::pair<Decimal, Decimal>> byItem(const worksheet::Rows& rows) {
    std::map<ItemKey, std::pair<Decimal, Decimal>> items;
    for (const worksheet::Row& row : rows) {
        const Text serial = isRealProperty(row.編號) ? row.序1 : Text();
        auto& [opening, closing] = items[{row.編號, row.inx, serial, row.來源}];
        opening += row.上月;
        closing += row.本月;
    }
    return items;
}

inline std::string nameOf(const ItemKey& key) {
    return std::get<0>(key).utf8() + " " + std::to_string(std::get<1>(key)) + " " + std::get<2>(key).utf8() +
           " " + std::get<3>(key).utf8();
}

/// Expects every item to open each month at what it closed the month before, or at 0 when it is new.
inline void expectEachMonthOpensAsClosed(const std::vector<const worksheet::Rows*>& year) {
    for (std::size_t month = 0; month + 1 < year.size(); ++month) {
        const auto closed = byItem(*year[month]), opened = byItem(*year[month + 1]);
        for (const auto& [key, figures] : closed) {
            const auto next = opened.find(key);
            EXPECT_EQ(figures.second, next == opened.end() ? Decimal() : next->second.first)
                << month + 1 << " " << nameOf(key);
        }
        for (const auto& [key, figures] : opened) {
            if (!closed.contains(key)) {
                EXPECT_EQ(figures.first, 0) << month + 2 << " " << nameOf(key);
            }
        }
    }
}

/// A parcel's line of the month stands at its amount in both columns; the statements open a parcel with its
/// earlier lines alone, and so does this.
inline void openLandAsStated(worksheet::Rows& rows, const Period& month) {
    for (worksheet::Row& row : rows) {
        if (isLand(row.編號) && row.新日 >= month.start) row.上月 = Decimal();
    }
}

/// Computes each month of 114 with `monthOf`, and expects every item to open each month as it closed the
/// month before.
inline void expectAYearToChain(const std::function<worksheet::Rows(const worksheet::ChosenMonth&)>& monthOf) {
    std::vector<worksheet::Rows> year;
    for (int month = 1; month <= 12; ++month) {
        const auto chosen = worksheet::ChosenMonth::of("114", month);
        openLandAsStated(year.emplace_back(monthOf(chosen)), chosen.period);
    }
    std::vector<const worksheet::Rows*> worksheets;
    for (const worksheet::Rows& rows : year) worksheets.push_back(&rows);
    expectEachMonthOpensAsClosed(worksheets);
}

}  // namespace vurevidi::schoolfund
