/*
 * Puts the lines of a report in the order of the rows they belong to, once, when the source is
 * made, so that a range of rows is later turned into its entries by two lookups. It also counts
 * page number reads for each thread.
 */
#include "common/report/source.h"

#include <map>

namespace vurevidi::paper {
namespace {

std::vector<Value> keyOf(const RowSet& rows, std::size_t row) {
    std::vector<Value> key;
    for (std::size_t field = 0; field < rows.fields().size(); ++field) {
        const Value value = rows.at(row, field);
        // Trimmed, so that blanks around a text do not keep a line from its row.
        key.push_back(value.isText() ? value.text().trimmed() : value);
    }
    return key;
}

RowSet linkFields(const RowSet& rows, const std::vector<std::string>& link) {
    for (const std::string& name : link) {
        if (!findField(rows.fields(), name)) throw Error("找不到連結欄位「" + name + "」");
    }
    return rows.select(link);
}

thread_local std::size_t pageNumbersRead = 0;

}  // namespace

std::size_t pageNumberReads() {
    return pageNumbersRead;
}

void notePageNumberRead() {
    ++pageNumbersRead;
}

Source::Source(Report report, const std::vector<std::string>& link) : report_(std::move(report)) {
    if (link.empty()) return;
    const RowSet rowKeys = linkFields(report_.rows, link);
    const RowSet lineKeys = linkFields(report_.lines, link);

    std::map<std::vector<Value>, std::vector<std::size_t>> linesByKey;
    for (std::size_t line = 0; line < lineKeys.size(); ++line)
        linesByKey[keyOf(lineKeys, line)].push_back(line);
    // Rows with 2, 0 and 1 lines give the starts 0, 2, 2 and a closing 3, so the second row's
    // range is empty. Rows with equal keys each get all the lines; a line without a row is left
    // out.
    for (std::size_t row = 0; row < rowKeys.size(); ++row) {
        firstEntries_.push_back(entries_.size());
        for (const std::size_t line : linesByKey[keyOf(rowKeys, row)]) entries_.push_back({row, line});
    }
    firstEntries_.push_back(entries_.size());
}

Range Source::entriesOf(Range rows) const {
    return hasLines() ? Range{firstEntries_[rows.first], firstEntries_[rows.end]} : rows;
}

Place Source::placeOf(Range rows) const {
    const Range group = entriesOf(rows);
    return {rows.size() ? rows.first : nowhere, group.size() ? group.first : nowhere, group};
}

Place Source::placeOfEntry(std::size_t entry, Range group) const {
    return {hasLines() ? entries_[entry].row : entry, entry, group};
}

}  // namespace vurevidi::paper
