/*
 * Sorts the year end's entries into a six-row catalogue by public use and adds up counts, values
 * and areas for each class of property. Counts and values come from the entries themselves, while
 * areas come from the register's ledger, summed per item beforehand. One table of member pointers
 * ties each class to its columns, and both the adding of entries and the adding of rows go through
 * it. The three use rows are filled first, then gathered into public property, and last into the
 * grand total.
 */
#include "depreciation/government/master_catalogue.h"

#include <array>
#include <map>
#include <utility>

#include "depreciation/engine/category.h"
#include "depreciation/government/catalogue.h"
#include "records/balances.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntry;
using depreciation::Category;

/// The lines of the public-use classes, in their order, then what belongs to none of them.
constexpr std::array publicUses{"公務用", "公共用", "事業用"};

/// The serial of the real item that an entry of its ledger belongs to.
constexpr std::size_t serialWidth = 4;

/// The area that the item's ledger lines up to the year's end give it.
class AreasByItem {
public:
    AreasByItem(const depreciation::IndexedRegister& assets, Date yearEnd) {
        for (const LedgerLine& line : assets.rows().ledger) {
            // Undated lines count; dated ones are compared by year alone, so a line from the year
            // end's own year counts whatever its month. Lines of 300 and -100 give an area of 200.
            if (line.s1.isEmpty() || line.s1.rocYear() <= yearEnd.rocYear())
                areas_[{line.編號.trimmed(), line.序.trimmed()}] += line.s3;
        }
    }

    Decimal of(const AssetEntry& entry) const {
        // The entry's serial is cut to the item's width before the lookup, so 00010002 finds item
        // 0001. An item without a counted ledger line has area zero.
        const auto found = areas_.find({entry.編號.trimmed(), entry.序號.left(serialWidth).trimmed()});
        return found == areas_.end() ? Decimal() : found->second;
    }

private:
    std::map<std::pair<Text, Text>, Decimal> areas_;
};

using Line = MasterCatalogueRow;

/// A class of property: which numbers it holds, and its two columns.
struct PropertyClass {
    // A class added to the table below is summed in both kinds of add without further code, but
    // its columns still have to be listed in fields().
    depreciation::Categories categories;
    std::int64_t Line::*count;
    Decimal Line::*value;
};

/// The rights are not shown.
constexpr PropertyClass propertyClasses[] = {
    {Category::Land, &Line::土地_筆數, &Line::土地_價值},
    {Category::LandImprovements, &Line::土改_個數, &Line::土改_價值},
    {depreciation::allBuildings, &Line::房屋_棟數, &Line::房屋_價值},
    {depreciation::allMachinery, &Line::機械_數量, &Line::機械_價值},
    {depreciation::allTransport, &Line::交通_數量, &Line::交通_價值},
    {depreciation::allMiscellaneous, &Line::雜項_數量, &Line::雜項_價值},
    {Category::Securities, &Line::有價_數量, &Line::有價_價值},
};

/// Counts and values; land and buildings also their areas, by their acquisitions.
void add(Line& line, const AssetEntry& entry, const AreasByItem& areas) {
    for (const PropertyClass& kind : propertyClasses) {
        if (!kind.categories.takes(entry.編號)) continue;
        line.*kind.count += entry.數量;
        line.*kind.value += entry.bookValue();
    }
    // The area looked up is already the net of the item's ledger lines, so adding it for the
    // item's other entries too would count it again.
    if (!entry.isAcquisition()) return;
    if (depreciation::Categories(Category::Land).takes(entry.編號))
        line.土地_公頃 += hectaresOf(areas.of(entry));
    if (depreciation::allBuildings.takes(entry.編號)) line.房屋_平方公尺 += areas.of(entry);
}

}  // namespace

// Areas stand outside the class table and are added separately; the caption 用途別 stays that of the
// receiving row.
void MasterCatalogueRow::add(const MasterCatalogueRow& other) {
    for (const PropertyClass& kind : propertyClasses) {
        this->*kind.count += other.*kind.count;
        this->*kind.value += other.*kind.value;
    }
    土地_公頃 += other.土地_公頃;
    房屋_平方公尺 += other.房屋_平方公尺;
}

Fields MasterCatalogueRow::fields() const {
    constexpr int width = amountWidth;
    return {FIELD(用途別, 12),       FIELD(土地_筆數, width),    FIELD(土地_公頃, 11, 6),
            FIELD(土地_價值, width), FIELD(土改_個數, width),    FIELD(土改_價值, width),
            FIELD(房屋_棟數, width), FIELD(房屋_平方公尺, 9, 2), FIELD(房屋_價值, width),
            FIELD(機械_數量, width), FIELD(機械_價值, width),    FIELD(交通_數量, width),
            FIELD(交通_價值, width), FIELD(雜項_數量, width),    FIELD(雜項_價值, width),
            FIELD(有價_數量, width), FIELD(有價_價值, width)};
}

std::vector<MasterCatalogueRow> masterCatalogueOf(const depreciation::IndexedRegister& assets,
                                                  const YearEnd& yearEnd) {
    // The order is fixed by the indexes below: the three uses must stand at 1 to 3, in the order
    // of publicUses.
    std::vector<MasterCatalogueRow> rows{{"甲、公用財產"}, {"　一、公務用"}, {"　二、公共用"},
                                         {"　三、事業用"}, {"乙、非公共財"}, {"　　合　　計"}};
    constexpr std::size_t publicProperty = 0, others = 4, total = 5;
    const AreasByItem areas(assets, yearEnd.window.end);
    for (const AssetEntry& entry : yearEnd.entries) {
        // An entry whose use is blank or unknown keeps this line. 公共用, at index 1 of publicUses,
        // goes to row 2.
        std::size_t line = others;
        for (std::size_t use = 0; use < publicUses.size(); ++use) {
            if (entry.公用區分.trimmed() == publicUses[use]) line = use + 1;
        }
        add(rows[line], entry, areas);
    }
    for (std::size_t use = 1; use <= publicUses.size(); ++use) rows[publicProperty].add(rows[use]);
    // Public property must already hold its three uses here. The use rows are not added again,
    // since that would double them.
    rows[total].add(rows[publicProperty]);
    rows[total].add(rows[others]);
    return rows;
}

Report masterCatalogue(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed) {
    // The temporary register lives until the whole return expression is done, so it outlasts the
    // building of the rows.
    return reportOf(root, "地方_財產量值總目錄",
                    masterCatalogueOf(depreciation::IndexedRegister(root, WorkArea::General), yearEnd),
                    yearHeading(yearEnd, regime, sealed));
}

}  // namespace vurevidi::government
