#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/settings.h"
#include "reports/periodic/look_ups.h"

/// The property catalogues: how many of each code there were, came, went and are left, and their value.
namespace vurevidi::periodic {

inline constexpr std::string_view catalogueWorkTable = "sql/財產目錄";

struct CatalogueRow {
    Text 編號, 品名, 單位;
    /// The counts: opening, added, removed and closing.
    std::int64_t 上年 = 0, 本增 = 0, 本減 = 0, 本結 = 0;
    /// The closing value.
    Decimal 總值;

    Fields fields() const {
        return {FIELD(編號, 11), FIELD(品名, 40), FIELD(單位, 10), FIELD(上年, 10),
                FIELD(本增, 10), FIELD(本減, 10), FIELD(本結, 10), FIELD(總值, 15)};
    }
};

using CatalogueRows = std::vector<CatalogueRow>;

/// A row for each category, group, class and subclass, indented by level; then the total "A".
CatalogueRows catalogueByLevel(const IndexedRegister& assets, const Settings& settings, Period period);

/// A row for each property number, each class closed by its subtotal ("10A", "111A", "2A" ...); then the
/// total "AA". Securities and rights are listed, but are in no subtotal and not in the total.
CatalogueRows catalogueByNumber(const IndexedRegister& assets, const Settings& settings, Period period);

}  // namespace vurevidi::periodic
