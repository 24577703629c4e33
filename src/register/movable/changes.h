#pragma once

#include <array>
#include <vector>

#include "register/movable/range_register.h"

/// The eight kinds of change to a movable holding, and how the change screen finds the holding.
namespace vurevidi::movable {

enum class Effect {
    Transfer,
    ValueIncrease,
    ValueDecrease,
    /// A reduction whose items are handed in at a deposit place.
    Disposal,
    /// A reduction whose items go to another agency.
    Handover,
};

struct ChangeKind {
    const char* name;
    Effect effect;
};

inline constexpr std::array<ChangeKind, 8> changeKinds{{{"移動", Effect::Transfer},
                                                        {"增值", Effect::ValueIncrease},
                                                        {"減值", Effect::ValueDecrease},
                                                        {"變賣", Effect::Disposal},
                                                        {"報廢", Effect::Disposal},
                                                        {"損失", Effect::Disposal},
                                                        {"撥出", Effect::Handover},
                                                        {"贈與", Effect::Handover}}};

/// A reduction of the kind 撥出 or 贈與.
bool isHandover(const Reduction& reduction);

/// What the clerk enters. Each kind reads only its own part.
struct Change {
    ChangeKind kind;
    SerialRange serials;
    Date date;
    Text voucherNumber;
    /// Word and number of the accounting voucher.
    Text accountingWord, accountingNumber;
    Text unit, custodian;
    /// The new location, the deposit place or the receiving agency.
    Text place;
    /// Negative for a decrease.
    Decimal amountPerUnit;
    Text reason, approval;
};

/// One transaction. Throws `Error` when the serials are none or not the holding's.
void postChange(Movables& movables, RowId holding, const Change& change);

/// Whether two rows are one row stored twice.
template <class Row>
bool agreeInEveryField(const Row& one, const Row& other) {
    for (std::size_t field = 0; field < fieldsOf<Row>().size(); ++field) {
        if (!layoutOf<Row>().same(&one, &other, field)) return false;
    }
    return true;
}

/// The reductions that share a serial with the range. A row that repeats another in every field counts once.
std::vector<const Reduction*> reductionsTouching(const Movables& movables, const Text& number,
                                                 SerialRange range);

/// The catalogue rows of the numbers. A number that the catalogue lacks is left out.
std::vector<CatalogueItem> entriesOf(const Movables& movables, const std::vector<Text>& numbers);

/// The classes of a category in which property was ever registered, by number.
std::vector<CatalogueItem> classesInUse(const Movables& movables, int category);
/// The items of a class under which property was ever registered, by number.
std::vector<CatalogueItem> itemsInUse(const Movables& movables, const Text& classNumber);
/// The items with holdings whose name holds the keyword, whatever its letter case, by number.
std::vector<CatalogueItem> itemsInUseNamed(const Movables& movables, const Text& keyword);

/// The existing holdings of a number that have a quantity, by start serial.
std::vector<RowId> changeableHoldings(const Movables& movables, const Text& number);

/// The day on which the service life has run out.
Date scrappableDate(Date acquired, int years);

/// The approval numbers of all reductions, each once, the latest first.
std::vector<Text> latestApprovals(const Movables& movables);

/// Deletes the rows of the four tables that have no batch key.
void removeKeylessRows(Movables& movables);

}  // namespace vurevidi::movable
