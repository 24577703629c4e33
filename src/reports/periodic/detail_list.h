#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/periodic/look_ups.h"

namespace vurevidi::periodic {

inline constexpr std::string_view detailTable = "sql/明細";

struct DetailRow {
    BatchKey inx = 0;
    Date 購日;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    /// With every value change, also those after the period.
    Decimal 單價;
    Text 地點, 保管, 廠牌, 型式, 品名, 單位;
    /// The category.
    Text 類;

    Fields fields() const;
};

/// The holdings that were entered in the period and not reduced before its last day, by category, acquisition
/// date and number.
std::vector<DetailRow> detailList(const IndexedRegister& assets, Period period);

}  // namespace vurevidi::periodic
