#pragma once

#include <optional>
#include <string>
#include <vector>

#include "register/movable/range_register.h"

/// The ways to a catalogue item that movable property can be registered under.
namespace vurevidi::movable {

/// The rows one level below a category, group, class or subclass. Groups and classes come in catalogue order,
/// the others by number.
std::vector<CatalogueItem> entriesBelow(const Movables& movables, const Text& heading);

/// The characters that set an entry apart from its heading: "01" of the class 31401.
Text shortCode(const CatalogueItem& entry);

/// Category 6.
bool isNonConsumable(const Text& number);

/// From books (503) on, property may be registered under a group or a class.
bool registersUnderHeadings(const Text& number);

/// Books, 504, 505 and the non-consumables have no items below their subclasses.
bool endsAtSubclass(const Text& number);

/// The items whose name holds the keyword exactly as typed, in catalogue order.
std::vector<CatalogueItem> itemsNamed(const Movables& movables, const Text& keyword);

/// Why nothing can be registered under a typed number; nothing when it can.
std::optional<std::string> faultOfNumber(const Movables& movables, const Text& number);

/// Appends a subclass under the first free suffix of the class. Throws `Error` when all 99 are in use.
CatalogueItem addSubclass(Movables& movables, const Text& classNumber, const Text& name);

/// Returns the row as it is then.
CatalogueItem renameEntry(Movables& movables, const Text& number, const Text& name);

}  // namespace vurevidi::movable
