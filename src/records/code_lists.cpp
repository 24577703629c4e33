/*
 * Looks up codes by text and extends the two code tables with what a clerk types. The public
 * functions pick the table, and templates shared by both row types do the rest. The test and the
 * append build the same trimmed and cut row and ask the same question of it, so they agree as long
 * as the table has not changed in between.
 */
#include "records/code_lists.h"

#include <algorithm>
#include <cctype>

namespace vurevidi {
namespace {

template <class Row>
std::vector<Code> entriesOf(const Table<Row>& table, const Text& list) {
    std::vector<Code> entries;
    for (const Code& entry : table) {
        if (entry.list.trimmedEquals(list)) entries.push_back(entry);
    }
    return entries;
}

// The result points into `entries`, so it is good only while that vector lives; null means that
// the text is not listed.
const Code* findText(const std::vector<Code>& entries, const Text& text) {
    const auto found =
        std::ranges::find_if(entries, [&](const Code& entry) { return entry.text.trimmedEquals(text); });
    return found == entries.end() ? nullptr : &*found;
}

bool isName(const Text& text) {
    return std::ranges::any_of(text.bytes(), [](char byte) {
        // Plain `char` may be signed: a byte of a Chinese character would then be negative, fail
        // the 0x80 test and be invalid input for `isalpha`.
        const auto code = static_cast<unsigned char>(byte);
        return code >= 0x80 || std::isalpha(code);
    });
}

template <class Row>
Row entryOf(const Text& list, const Text& typed) {
    Row row;
    row.list = list;
    // Cut to the field's width, 20 in both tables, so that a longer text typed again matches its
    // stored form and is not added twice.
    row.text = typed.trimmed().left(layoutOf<Row>().specOf(&row, &row.text).width);
    return row;
}

template <class Row>
bool joins(const Table<Row>& table, const Row& row) {
    return isName(row.text) && !findText(entriesOf(table, row.list), row.text);
}

template <class Row>
bool addEntry(Table<Row>& table, const Text& list, const Text& typed) {
    const Row row = entryOf<Row>(list, typed);
    if (!joins(table, row)) return false;
    table.append(row);
    return true;
}

}  // namespace

std::vector<Code> codeList(DataRoot& root, CodeTable table, const Text& list) {
    return table == CodeTable::Land ? entriesOf(landCodes(root), list) : entriesOf(generalCodes(root), list);
}

Text codeOf(const std::vector<Code>& entries, const Text& text) {
    const Code* entry = findText(entries, text);
    return entry ? entry->code : Text();
}

bool joinsCodeList(DataRoot& root, CodeTable table, const Text& list, const Text& text) {
    return table == CodeTable::Land ? joins(landCodes(root), entryOf<LandCode>(list, text))
                                    : joins(generalCodes(root), entryOf<GeneralCode>(list, text));
}

bool addToCodeList(DataRoot& root, CodeTable table, const Text& list, const Text& text) {
    return table == CodeTable::Land ? addEntry(landCodes(root), list, text)
                                    : addEntry(generalCodes(root), list, text);
}

}  // namespace vurevidi
