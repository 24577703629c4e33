#pragma once

#include <optional>
#include <vector>

#include "records/old_software.h"
#include "shell/maintenance/custody_change.h"

/// The register of the old intangible scheme: software titles under four-digit numbers, and the items bought
/// of each under a four-digit serial. Numbers are compared trimmed, as whole texts.
namespace vurevidi::old_software {

/// One more than the highest title number, as four digits; 0001 for the first. Gaps are not filled.
Text nextTitleNumber(const Table<SoftwareTitle>& titles);

/// One more than the highest serial among the title's items, as four digits.
Text nextSerial(const Table<SoftwareItem>& items, const Text& title);

/// The title's items, in the order of their serials.
std::vector<SoftwareItem> itemsOf(const Table<SoftwareItem>& items, const Text& title);

/// Every title, in the order of its number.
std::vector<SoftwareTitle> titlesInOrder(const Table<SoftwareTitle>& titles);

std::optional<SoftwareTitle> findTitle(const Table<SoftwareTitle>& titles, const Text& number);
std::optional<SoftwareItem> findItem(const Table<SoftwareItem>& items, const Text& title, const Text& serial);

/// Writes the title under its number, appending it when it is new.
void saveTitle(DataRoot& root, const SoftwareTitle& title);

/// The item as it is saved: without a using unit it takes the custodian's unit, and without a person using,
/// the custodian. Nothing when the title has no name or the item still has no using unit.
std::optional<SoftwareItem> savableItem(const SoftwareTitle& title, SoftwareItem item);

/// Writes the item under its title and serial, keeping the property source and years that the amortisation
/// gave it. A title that was never saved is saved with it, so that the item is on its documents.
void saveItem(DataRoot& root, const SoftwareTitle& title, const SoftwareItem& item);

/// The title and all its items.
void deleteTitle(DataRoot& root, const Text& number);
void deleteItem(DataRoot& root, const Text& title, const Text& serial);

/// Whom the batch change replaces: the custodian, narrowed by the custodian's unit, or the person using,
/// narrowed by the using unit.
enum class Holder { Custodian = 1, User = 2 };

using ItemChange = shell::CustodyChangeOf<SoftwareItem>;

/// The change of one holder of the items to another, in the given unit unless it is blank.
ItemChange holderChange(Holder holder, const Text& from, const Text& to, const Text& unit = {});

/// Everyone who holds an item in that way, in ascending order.
std::vector<Text> holdersOf(const Table<SoftwareItem>& items, Holder holder);

}  // namespace vurevidi::old_software
