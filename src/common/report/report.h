#pragma once

#include <functional>
#include <map>
#include <string>

#include "common/table/row_set.h"

namespace vurevidi {

/// What is to be printed: a layout's name and everything that the layout may read. Rules build it; it knows
/// nothing of paper or windows.
struct Report {
    /// The layout in paper/, without its extension.
    std::string layout;
    /// The work table. A one-row form, such as a balance statement, has one row.
    RowSet rows;
    std::map<std::string, Value> variables;
    /// One-row tables that the layout reads as `name.field`, such as the settings under "a1".
    std::map<std::string, RowSet> records;
    /// For cards: the lines of all rows. A line belongs to the row with which it agrees in every field that
    /// the layout names as the link.
    RowSet lines;
    /// The copy of several that this print is, such as 第一聯; empty for a report printed once.
    std::string copy;
    /// Work that goes on beside the count of the pages, such as saving the rows as a work table: the document
    /// made of the report does it once, on another thread, and is made only when it has succeeded. It may
    /// read the rows and write what nothing else reads meanwhile: the count reads only the report, and the
    /// windows only paint.
    std::function<void()> besidePaging;
};

}  // namespace vurevidi
