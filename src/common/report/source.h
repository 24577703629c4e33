#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/report/report.h"

namespace vurevidi::paper {

inline constexpr std::size_t nowhere = std::size_t(-1);

/// Positions from `first` up to, but without, `end`.
struct Range {
    std::size_t first = 0, end = 0;

    std::size_t size() const { return end - first; }
    bool operator==(const Range&) const = default;
};

struct PageNumbers {
    int page = 0, pages = 0;
    /// Counted anew after each page break of a group.
    int groupPage = 0, groupPages = 0;
    bool operator==(const PageNumbers&) const = default;
};

/// How often the formulas worked out on this thread have read the page number so far. A text that reads it
/// not may be measured before its page is known.
std::size_t pageNumberReads();
void notePageNumberRead();

/// Where in the report a text is printed, and so what its fields and sums mean.
struct Place {
    std::size_t row = nowhere;
    std::size_t entry = nowhere;
    /// The entries of the enclosing group.
    Range group;
    PageNumbers numbers;
    bool operator==(const Place&) const = default;
};

/// A report with the entries of its ruled table in order. The entries are the rows themselves or, when the
/// layout names a link, the lines of each row in turn.
class Source {
public:
    Source(Report report, const std::vector<std::string>& link);

    const Report& report() const { return report_; }
    bool hasLines() const { return !firstEntries_.empty(); }
    Range allRows() const { return {0, report_.rows.size()}; }
    Range entriesOf(Range rows) const;
    std::size_t lineOf(std::size_t entry) const { return entries_[entry].line; }

    /// At the first of the rows, with all of them as the group.
    Place placeOf(Range rows) const;
    Place placeOfEntry(std::size_t entry, Range group) const;

private:
    struct Entry {
        std::size_t row, line;
    };

    Report report_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> firstEntries_;
};

}  // namespace vurevidi::paper
