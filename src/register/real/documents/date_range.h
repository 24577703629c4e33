#pragma once

#include "common/value/date.h"
#include "common/value/text.h"

namespace vurevidi::real {

/// The entry dates that a document covers. Both ends count.
struct DateRange {
    Date first, last;
    /// 全部日期範圍: every line counts, with or without a date.
    bool all = false;

    bool isGiven() const { return all || !first.isEmpty(); }
    bool contains(Date date) const { return all || date.isBetween(first, last); }

    /// The layout variable 年.
    Text heading() const { return all ? "全部日期範圍" : Period{first, last}.heading(); }
};

}  // namespace vurevidi::real
