#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/table/data_root.h"
#include "common/table/fields.h"

/// The value-summary catalogue (量值總目錄): all that is held at one date, by public-use class.
namespace vurevidi::periodic {

inline constexpr std::string_view valueSummaryTable = "sql/總目";

struct SummaryRow {
    enum Kind { Land, Improvements, Buildings, Machinery, Transport, Miscellaneous, Securities, kindCount };

    struct Figures {
        std::int64_t count = 0;
        /// Only land and buildings print theirs.
        Decimal area;
        Decimal value;
    };

    /// The row's caption.
    Text aa;
    /// The fields a1 to j2: a letter for the kind, and a digit for each figure that it prints.
    std::array<Figures, kindCount> kinds{};

    /// The value of every kind, which the catalogue prints as 總值.
    Decimal totalValue() const;

    Fields fields() const;
};

/// The six rows of the current work area: public property, its three classes, non-public property, the total.
///
/// It also stores 公務用 wherever the public-use class is empty, and replaces the closing depreciation
/// snapshot, from which the equipment of the public classes is taken.
std::vector<SummaryRow> g20(DataRoot& root, Date end);

}  // namespace vurevidi::periodic
