/*
 * Rewrites place names in three tables by going through them once for each renamed county, all in
 * one transaction. Names are changed first, because the codes and the address districts are then
 * looked up in the district table under the new names.
 */
#include "shell/checks/municipalities.h"

#include <vector>

#include "records/code_lists.h"
#include "records/real.h"

namespace vurevidi::shell {
namespace {

struct Renaming {
    Text county, municipality;
};

// No new name is itself an old one in this list, so no row is renamed twice and the order does not
// matter.
std::vector<Renaming> renamings() {
    return {{"桃園縣", "桃園市"},
            {"臺北縣", "新北市"},
            {"臺中縣", "臺中市"},
            {"臺南縣", "臺南市"},
            {"高雄縣", "高雄市"}};
}

/// Counties and districts are told apart by their first three characters; an address begins with both.
constexpr std::size_t characterBytes = 2, nameBytes = 3 * characterBytes;
/// The county and the two characters that a town keeps when it becomes a district.
constexpr std::size_t addressStemBytes = nameBytes + 2 * characterBytes;

// Padding gives the county a fixed width, so that the district starts at the same byte in every
// key, as it does in an address.
Text placeKey(const Text& county, const Text& district) {
    return county.paddedRight(nameBytes) + district.paddedRight(nameBytes);
}

/// 巿 is a character of its own that is often typed for 市.
bool isTownEnding(const Text& character) {
    static const Text endings = "巿市鎮鄉";
    return endings.contains(character);
}

void rename(Text& county, Text& town, const Renaming& renaming) {
    if (county != renaming.county) return;
    county = renaming.municipality;
    // 板橋市 becomes 板橋區; a name that already ends in 區 stays as it is.
    if (isTownEnding(town.right(characterBytes))) town = town.left(town.size() - characterBytes) + "區";
}

class DistrictCodes {
public:
    explicit DistrictCodes(const Table<District>& table)
        : byName_(table, [](const District& row) { return placeKey(row.縣市, row.區名); }),
          byStem_(table,
                  [](const District& row) { return placeKey(row.縣市, row.區名).left(addressStemBytes); }) {}

    void setCodes(Land& parcel) const {
        constexpr std::size_t codeDigits = 2;
        // A parcel whose place is not in the district table keeps its codes.
        for (const District& district : byName_.rows(placeKey(parcel.a02, parcel.a03))) {
            parcel.a02a = district.縣市碼;
            // A code of 5 is stored as 05.
            parcel.a03a = Text::zeroLed(district.區碼, codeDigits);
        }
    }

    /// Only where a town stands: 臺北市中山北路 names a road, not the district 中山區.
    void setDistrict(Text& address) const {
        for (const District& district : byStem_.rows(address.left(addressStemBytes))) {
            const Text ending = address.mid(addressStemBytes, characterBytes);
            // A two-character name such as 東區 lies wholly within the stem, so the character after
            // it already belongs to the rest of the address and must not be replaced.
            if (district.區名.trimmed().characterCount() != 2 && (isTownEnding(ending) || ending == "區"))
                address =
                    placeKey(district.縣市, district.區名) + address.mid(addressStemBytes + characterBytes);
        }
    }

private:
    Index<District, Text> byName_, byStem_;
};

}  // namespace

void convertToMunicipalities(DataRoot& root) {
    const RealTables tables(root, WorkArea::General);
    const DistrictCodes codes(districts(root));
    if (!districts.exists(root)) throw Error("找不到「區域代碼.dbf」，無法轉換。");

    const auto every = [](const auto&) { return true; };
    Transaction transaction(root);
    for (const Renaming& renaming : renamings()) {
        tables.land.updateIf(every, [&](Land& parcel) {
            rename(parcel.a02, parcel.a03, renaming);
            codes.setCodes(parcel);
        });
        tables.improvements.updateIf(every,
                                     [&](LandImprovement& item) { rename(item.縣市, item.鄉鎮, renaming); });
        tables.buildings.updateIf(every, [&](Building& building) {
            rename(building.F012, building.F013, renaming);
            // Cutting by nameBytes works because each old county name has three characters.
            if (building.F01.beginsWith(renaming.county))
                building.F01 = renaming.municipality + building.F01.mid(nameBytes);
            // 臺北縣板橋市文化路 arrives here as 新北市板橋市文化路; its stem 新北市板橋 finds 板橋區, and the result is
            // 新北市板橋區文化路.
            codes.setDistrict(building.F01);
        });
    }
    transaction.commit();
}

}  // namespace vurevidi::shell
