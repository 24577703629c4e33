#pragma once

#include <map>
#include <vector>

#include "register/real/kind.h"

/// The books of real property: an item's value and area are the sums of its ledger lines.
namespace vurevidi::real {

/// The kinds of entry (`s6`): the registration, a later change, and the reduction.
inline const Text registration = "增加", change = "增減", reduction = "減損";
inline const std::vector<Text> entryKinds{registration, change, reduction};

/// How a line changes the number of items: 1 for a registration, -1 for a reduction, and otherwise 0.
int countChangeOf(const LedgerLine& line);

/// What some lines add up to.
struct Balance {
    Decimal area, amount;
    /// One of the lines is a reduction.
    bool reduced = false;

    void add(const LedgerLine& line);
};

Balance balanceOf(const std::vector<LedgerLine>& lines);
/// The balance of every item that has lines.
std::map<ItemKey, Balance> balancesByItem(const Table<LedgerLine>& ledger);

/// A line that changes neither area nor amount is no entry.
bool changesNothing(const LedgerLine& line);

/// The lines of one item, earliest first.
std::vector<LedgerLine> linesOf(const Table<LedgerLine>& ledger, const ItemKey& item);

/// What the clerk entered as the lines of an item, made ready to store. Lines that change nothing are left
/// out. A line without a kind is the registration when it was entered first, and a change otherwise.
std::vector<LedgerLine> linesToStore(const std::vector<LedgerLine>& entered, const ItemKey& item);

/// Puts `lines` in the place of all that the item has.
void replaceLines(Table<LedgerLine>& ledger, const ItemKey& item, const std::vector<LedgerLine>& lines);

/// The summaries used so far for a kind of property, each once and in ascending order.
std::vector<Text> summariesOf(const Table<LedgerLine>& ledger, Kind kind);

/// Saves what an item page offers and edits: the summaries as sql/P20, and the lines as sql/帳a as they were
/// loaded or as sql/帳 as they now stand.
void saveSummaries(DataRoot& root, const std::vector<Text>& summaries);
void saveLoadedLines(DataRoot& root, const std::vector<LedgerLine>& lines);
void saveEnteredLines(DataRoot& root, const std::vector<LedgerLine>& lines);

/// What an area of land is worth at an announced value per square metre, in whole 元.
Decimal landValue(Decimal area, Decimal valuePerSquareMetre);

}  // namespace vurevidi::real
