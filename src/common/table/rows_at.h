#pragma once

#include <vector>

#include "common/table/row_set.h"

namespace vurevidi {

/// The rows at these positions, in the order given, with all their fields.
inline RowSet rowsAt(const RowSet& rows, std::vector<std::size_t> positions) {
    const std::size_t size = positions.size();
    return {rows.fields(), size,
            [rows, positions = std::move(positions)](std::size_t row, std::size_t field) {
                return rows.at(positions[row], field);
            }};
}

}  // namespace vurevidi
