#pragma once

#include "common/table/fields.h"

/// For the rows of work tables, which add columns to those of an item or a ledger line.
namespace vurevidi::real {

/// Sums get more room than the figures that they add up.
inline constexpr int sumWidth = 16;
/// The widths of `索引`, `號` and `inx`.
inline constexpr int keyWidth = 15, numberTextWidth = 18, groupWidth = 50;

inline Fields followedBy(Fields fields, const Fields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

}  // namespace vurevidi::real
