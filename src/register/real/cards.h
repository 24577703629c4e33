#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/report/report.h"
#include "register/real/kind.h"

/// Property cards: of one item, of a whole kind, or of chosen parcels. Whichever is built is also saved as
/// the work tables sql/卡 and sql/卡_帳.
namespace vurevidi::real {

struct LandCard : Land {
    Text 索引;
    /// The ledger balance.
    Decimal ss4;
    /// The parcel's group, when the cards are printed by groups.
    Text inx;

    Fields fields() const;
};

struct ImprovementCard : LandImprovement {
    Text 索引;
    /// The area in the books.
    Decimal 面;
    /// The code of the public-use class.
    Text 公用a;

    Fields fields() const;
};

/// The parts of its address carry their words.
struct BuildingCard : Building {
    Text 索引;
    /// The area that it uses of all its parcels.
    Decimal hh;

    Fields fields() const;
};

struct CardLine : LedgerLine {
    Text 索引;
    /// The item's area and amount after this line, and its amount before it.
    Decimal ss3, ss4, ss5;
    /// The number of the item's earlier lines.
    int rr = 0;

    Fields fields() const;
};

struct Cards {
    /// In the order in which the layout prints them.
    std::variant<std::vector<LandCard>, std::vector<ImprovementCard>, std::vector<BuildingCard>> items;
    /// By number, serial and entry date.
    std::vector<CardLine> lines;

    Kind kind() const { return kinds.at(items.index()); }
};

/// The card of one item; none when the item is not stored.
Cards cardOfItem(const RealTables& tables, Kind kind, const ItemKey& item);

/// The cards of all items of a kind that have ledger lines, by key.
Cards cardsOfKind(const RealTables& tables, Kind kind);

/// The cards of those of the parcels that have ledger lines, ordered by the field `group` and then by key.
/// `group` may be null.
Cards cardsOfParcels(const RealTables& tables, const std::vector<Land>& parcels, Text Land::*group);

/// "財產卡_土地" and so on: the name of a kind's layout and of its workbook.
std::string cardName(Kind kind);

/// False when the stored card style is neither the old nor the new; no card is printed then.
bool hasCardLayout(DataRoot& root);

/// The cards in the layout of their kind, old style or new as the settings say.
Report cardReport(DataRoot& root, Cards cards, bool withSeals);

}  // namespace vurevidi::real
