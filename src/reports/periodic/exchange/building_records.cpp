/*
 * Turns each reported office building or dormitory in the register into a block of exchange lines.
 * buildingLines filters and numbers the buildings, and the PH functions each build one line as
 * segments of fixed-width fields that open with the same head. The base parcels sit in three
 * numbered sets of fields on the building, which a table of member pointers lets one function
 * read. normaliseBuildingCodes changes the stored table, so it has to run before the register is
 * loaded for buildingLines.
 */
#include "reports/periodic/exchange/building_records.h"

#include <vector>

#include "records/code_lists.h"
#include "records/property_number.h"
#include "reports/periodic/exchange/ledger_fields.h"

namespace vurevidi::periodic::exchange {
namespace {

using B = Building;

/// The fields of one parcel that a building stands on.
struct ParcelSlot {
    const char* number;
    // The section's name only shows whether the slot is filled; the line carries the section's
    // code.
    Text B::*sectionName, B::*sectionCode, B::*mainNumber, B::*subNumber;
    Decimal B::*area;
    Text B::*ownership, B::*owner;
};

constexpr ParcelSlot parcelSlots[] = {
    {"1", &B::H011, &B::H01_1, &B::H02_1, &B::H02_2, &B::H03, &B::H05_1, &B::H06},
    {"2", &B::H0112, &B::H01_12, &B::H02_12, &B::H02_22, &B::H032, &B::H05_12, &B::H062},
    {"3", &B::H0113, &B::H01_13, &B::H02_13, &B::H02_23, &B::H033, &B::H05_13, &B::H063},
};

bool isOfficeOrDormitory(const Building& building) {
    // Both bounds belong to the range: class 20106 is in and 20107 is out.
    const Text buildingClass = headingOf(building.編號, Level::Class);
    return "20101" <= buildingClass && buildingClass <= "20106";
}

/// The authority knows the ownership codes 1 to 8, and takes 05 for any other.
Text knownOwnership(const Text& code) {
    // A stored 9 gives 05, while a stored 3 comes back as 3, not 03.
    return code.number() < 1 || code.number() > 8 ? "05" : code;
}

struct NameAndKind {
    Text name, kind;
};

/// A village or road as two fields: its name without the last 村 or 里 (路 or 街), and which of the two words
/// that was. A name with neither counts as of the first kind.
NameAndKind nameAndKind(const Text& written, std::size_t width, const Text& firstWord,
                        const Text& secondWord) {
    const std::size_t first = written.findLast(firstWord), second = written.findLast(secondWord);
    if (first == Text::npos && second == Text::npos) {
        return {text(written, width), written.isBlank() ? " " : "1"};
    }
    // When both words occur, the later one counts: 大里村 ends in 村, so it gives 大里 and kind 1,
    // though it also holds 里. A missing word is ruled out first, so that npos is never compared as
    // a position.
    const bool isFirst = second == Text::npos || (first != Text::npos && first > second);
    const std::size_t at = isFirst ? first : second;
    // Only the word itself is cut out, and what follows it stays: 中山路一段 gives 中山一段.
    const Text name = written.left(at) + written.mid(at).characters(1);
    return {text(name, width), isFirst ? "1" : "2"};
}

Record head(const Text& item, const Text& type, const Building& building) {
    return {item,
            type,
            "X",
            text(building.編號, 7),
            text(building.編號.mid(7), 3),
            text(building.序, 7),
            text(building.G02_1, 1),
            "N"};
}

// The ledger must have at least one line, because ledgerFields reads its first and last;
// buildingLines sees to that with isReported.
Line PH01(const Text& item, const Building& building, const LedgerLines& ledger,
          const std::vector<Code>& sourceKinds) {
    const NameAndKind village = nameAndKind(building.F01_4, 30, "村", "里");
    const NameAndKind road = nameAndKind(building.F01_5, 40, "路", "街");
    const Record identity{
        text(building.名稱, 60),
        blank(13),
        "Y",
        text(building.F01_2, 1),
        text(building.F01_3, 2),
        blank(4),
        text(building.F02_1, 5),
        text(building.F02_2, 3),
        village.name,
    };
    const Record addressAndTitle{
        village.kind,
        road.name,
        road.kind,
        text(building.F01_6, 8),
        blank(20),
        text(building.F01_7, 8),
        text(building.F01_8, 8),
        text(building.F01_9, 40),
        text(building.F01_10, 30),
        zeroLed(building.F03_1.toInt(), 3),
        text(building.F03_2, 20),
        text(building.F03_3, 7),
        number(building.F081, 10, 2),
        number(building.F082, 10, 2),
        number(building.F081 + building.F082, 14, 2),
        rocDate(building.F06),
    };
    const Record acquisition{
        rocDate(building.F05),   number(building.F042, 10), number(building.F043, 10),
        text(building.F071, 20), text(building.F072, 50),   text(codeOf(sourceKinds, building.G011), 2),
        rocDate(building.G012),  text(building.G013, 80),   number(building.年限, 4),
    };
    // The village's name ends the first segment, and its kind opens the second.
    return {terminated(head(item, "PH01", building) + identity), terminated(addressAndTitle),
            separated(acquisition + ledgerFields(ledger, 14, 2))};
}

Line PH04(const Text& item, const Building& building) {
    // A building has one such line, so its number is fixed at 1, where PH05 puts the slot's
    // number.
    const Record management{
        text("1", 3),           text(building.G04, 60), text(building.G05_1, 2), number(building.G06, 14, 2),
        rocDate(building.G071), rocDate(building.G072),
    };
    return {terminated(head(item, "PH04", building) + management)};
}

Line PH05(const Text& item, const Building& building, const ParcelSlot& slot) {
    // F01_2 and F01_3 come from the building, so all its parcels share them; section, numbers,
    // area and owner come from the slot.
    const Record parcel{
        text(slot.number, 3),
        text(building.F01_2, 1),
        text(building.F01_3, 2),
        text(building.*slot.sectionCode, 4),
        text(building.*slot.mainNumber, 4),
        text(building.*slot.subNumber, 4),
        number(building.*slot.area, 14, 2),
        blank(10),
        blank(10),
        text(knownOwnership(building.*slot.ownership), 2),
        text(building.*slot.owner, 60),
    };
    return {terminated(head(item, "PH05", building) + parcel)};
}

}  // namespace

void normaliseBuildingCodes(DataRoot& root, WorkArea area) {
    // Goes through the number to drop leading zeros: 05 becomes 5, while 12 still has two digits
    // and is left as stored.
    const auto digitsOf = [](const Building& building) { return building.G02_1.number().toString(); };
    buildingTable(root, area)
        .updateIf([&](const Building& building) { return digitsOf(building).size() == 1; },
                  [&](Building& building) { building.G02_1 = digitsOf(building); });
}

Lines buildingLines(DataRoot& root, const IndexedRegister& assets) {
    const std::vector<Code> sourceKinds = codeList(root, CodeTable::General, "A10");
    Lines lines;
    std::size_t items = 0;
    for (const Building& building : assets.rows().buildings) {
        const LedgerLines& ledger = ledgerOf(assets, building);
        if (!isOfficeOrDormitory(building) || !isReported(ledger)) continue;
        // Counted after the filter, so the item numbers have no gaps: when the second of three
        // buildings is left out, the third becomes item 2.
        const Text item = itemNumber(++items);
        lines.push_back(PH01(item, building, ledger, sourceKinds));
        lines.push_back(PH04(item, building));
        for (const ParcelSlot& slot : parcelSlots) {
            // The slots keep their numbers, so with only the second one blank the lines are
            // numbered 1 and 3.
            if (!(building.*slot.sectionName).isBlank()) lines.push_back(PH05(item, building, slot));
        }
        lines.push_back(itemEnd(item));
    }
    return lines;
}

}  // namespace vurevidi::periodic::exchange
