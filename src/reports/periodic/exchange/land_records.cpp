/*
 * Turns each reported parcel in the register into a block of exchange lines that share one item
 * number. landLines filters and counts the parcels, and the PL functions build one line each from
 * a common head and fixed-width fields. Some codes are looked up and stored beforehand by
 * normaliseLandCodes, so that has to run before the register is loaded; those of the objects above
 * ground are looked up only while the lines are written.
 */
#include "reports/periodic/exchange/land_records.h"

#include <string>
#include <vector>

#include "records/code_lists.h"
#include "records/property_number.h"
#include "reports/periodic/exchange/ledger_fields.h"

namespace vurevidi::periodic::exchange {
namespace {

/// The fields of one object above ground.
struct ObjectSlot {
    const char* number;
    // The owner also shows whether the slot is filled: landLines writes no line for a blank one.
    Text Land::*ownership, Land::*owner, Land::*condition;
    Decimal Land::*area;
    Text Land::*use;
};

constexpr ObjectSlot objectSlots[] = {
    {"1", &Land::c01, &Land::c02, &Land::c03, &Land::c04, &Land::c05},
    {"2", &Land::c012, &Land::c022, &Land::c032, &Land::c042, &Land::c052},
    {"3", &Land::c013, &Land::c023, &Land::c033, &Land::c043, &Land::c053},
};

struct ObjectCodes {
    std::vector<Code> ownerships, uses;
};

void lookUp(Text& code, const std::vector<Code>& list, const Text& name) {
    // A blank look-up must not wipe out a code that is already stored.
    if (const Text listed = codeOf(list, name); !listed.isBlank()) code = listed;
}

Record head(const Text& item, const Text& type, const Land& land) {
    // a05本 and a05子 are filled with zeros to four digits: 12 and 3 give 0012 and 0003.
    return {item,
            type,
            "X",
            text(land.a02a, 1),
            text(land.a04a, 4),
            zeroLed(land.a05本.toInt(), 4),
            zeroLed(land.a05子.toInt(), 4),
            text(land.b02a, 1),
            "N"};
}

// Needs a ledger with at least one line, which isReported ensures in landLines. The amounts go out
// as whole numbers, 15 wide, unlike the buildings' two decimals.
Line PL01(const Text& item, const Land& land, const LedgerLines& ledger) {
    const Record parcel{
        text(land.a03a, 2),
        text(land.編號, 7),
        text(land.編號.mid(7), 2),
        text(land.序, 7),
        text(land.品名, 60),
        blank(13),
        "N",
        text(land.a06a, 1),
        text(land.a07, 2),
        number(land.a08, 12, 2),
        number(land.a09子, 10),
        number(land.a09母, 10),
        rocDate(land.a10),
        text(land.a11使a, 2),
        text(land.a11編a, 2),
        number(land.a12單, 10, 2),
        rocDate(land.a12日),
        blank(3),
    };
    const Record acquisition{
        blank(8),
        blank(7),
        text(land.b01種a, 2),
        rocDate(land.b01日),
        text(land.b03, 60),
        text(land.b01號, 72),
    };
    return {terminated(head(item, "PL01", land) + parcel),
            terminated(acquisition + ledgerFields(ledger, 15, 0))};
}

Line PL02(const Text& item, const Land& land) {
    const Record management{
        text("1", 3), text(land.b04, 60), text(land.b05a, 2),
        blank(12),    rocDate(land.b071), rocDate(land.b072),
    };
    // mm2 has the second segment to itself.
    return {terminated(head(item, "PL02", land) + management), text(land.mm2, 200)};
}

Line PL03(const Text& item, const Land& land, const ObjectSlot& slot, const ObjectCodes& codes) {
    // Ownership and use are stored as texts and turned into codes here; the stored object fields
    // don't change.
    const Record object{
        text(slot.number, 3),           text(codeOf(codes.ownerships, land.*slot.ownership), 2),
        text(land.*slot.owner, 60),     text(land.*slot.condition, 120),
        number(land.*slot.area, 12, 2), text(codeOf(codes.uses, land.*slot.use), 2),
    };
    return {separated(head(item, "PL03", land) + object)};
}

}  // namespace

void normaliseLandCodes(DataRoot& root, WorkArea area) {
    const std::vector<Code> landCategories = codeList(root, CodeTable::Land, "A06");
    const std::vector<Code> zonings = codeList(root, CodeTable::Land, "A11");
    // Every parcel goes through the update, since any of the three codes may change.
    landTable(root, area)
        .updateIf([](const Land&) { return true; },
                  [&](Land& land) {
                      // 5 becomes 05; a blank or a two-digit code stays.
                      if (land.b05a.trimmed().size() == 1) land.b05a = "0" + land.b05a.trimmed();
                      lookUp(land.a06a, landCategories, land.a06);
                      lookUp(land.a11使a, zonings, land.a11使);
                  });
}

Lines landLines(DataRoot& root, const IndexedRegister& assets) {
    const ObjectCodes codes{codeList(root, CodeTable::Land, "C01"), codeList(root, CodeTable::Land, "C05")};
    Lines lines;
    std::size_t items = 0;
    for (const Land& land : assets.rows().land) {
        const LedgerLines& ledger = ledgerOf(assets, land);
        if (!isLand(land.編號) || !isReported(ledger)) continue;
        // Counted only for parcels that pass, so the item numbers run on without gaps.
        const Text item = itemNumber(++items);
        lines.push_back(PL01(item, land, ledger));
        lines.push_back(PL02(item, land));
        for (const ObjectSlot& slot : objectSlots) {
            if (!(land.*slot.owner).isBlank()) lines.push_back(PL03(item, land, slot, codes));
        }
        lines.push_back(itemEnd(item));
    }
    return lines;
}

}  // namespace vurevidi::periodic::exchange
