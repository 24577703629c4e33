/*
 * Turns each Premises into ledger entries and one row of the land, building or improvement table,
 * tied together by number and serial. Estate::add takes the next serial, writes the ledger, then
 * lets the property number choose which builder makes the row. The builders combine the premises'
 * own values with fixed sample text and the row's position in its table. Nothing is drawn at
 * random here, but the order of the add calls matters, since it decides serials, lot numbers and
 * door numbers.
 */
#include "sample/estate.h"

#include "common/value/queries.h"
#include "records/property_number.h"
#include "sample/school.h"

namespace vurevidi::sample {
namespace {

// The campus lies in one town and one land section.
constexpr const char *province = "臺灣省", *county = "南投縣", *countyCode = "M", *town = "南投市",
                     *townCode = "01";
constexpr const char *section = "青嵐", *sectionCode = "0412", *subsection = "一";

/// Sets the fields named by a stem and a suffix, such as those of the second object above ground.
template <class Row>
void setGroup(Row& row, const std::string& suffix, const std::map<std::string, Value>& values) {
    // Fields are found by name at run time: stem "c01" with suffix "2" sets c012, and an empty
    // suffix sets c01 itself.
    for (const auto& [stem, value] : values) setField(row, stem + suffix, value);
}

Text sourceOf(const Premises& premises) {
    // The comparison is strict: property acquired on the base date itself already counts as 校務基金.
    return premises.acquired < school().baseDate ? "代管資產" : "校務基金";
}

template <class Row>
void describeScrapping(Row& row, Date date) {
    // An empty date means that the property is still held, and its scrapping fields stay
    // untouched.
    if (date.isEmpty()) return;
    row.廢日 = date;
    row.廢字 = voucherNumber(date);
    row.廢因 = "逾年限且結構損壞";
    row.廢文 = letterNumber("臺教秘", date);
    row.廢處 = "拆除完竣，廢料標售繳庫";
}

// Fills three groups of fields, each with 15% of the parcel's area, so a08 must be set before the
// call. A parcel of 9,260 gives 1,389 to each.
void describeWhatStandsOn(Land& land) {
    const std::map<std::string, Text> uses{{"", "教室"}, {"2", "辦公廳舍"}, {"3", "停車場"}};
    for (const auto& [suffix, use] : uses) {
        setGroup(land, suffix,
                 {{"c01", "國有"},
                  {"c02", school().name},
                  {"c03", use + "，使用中，狀況良好"},
                  {"c04", (land.a08 * 0.15_dec).rounded(2)},
                  {"c05", use},
                  {"c06", "青嵐段一小段 101-1 地號"}});
    }
    land.mm1 = "地上物均已辦理保存登記。";
}

Land landOf(const Premises& premises, int position) {
    const Date acquired = premises.acquired;
    Land land;
    setGroup(land, "", {{"a01", province},  {"a02", county},         {"a02a", countyCode},
                        {"a03", town},      {"a03a", townCode},      {"a04a", sectionCode},
                        {"a04段", section}, {"a04小段", subsection}, {"a06", "建"},
                        {"a07", "12"},      {"a09", "國有"},         {"a09子", 1},
                        {"a09母", 1},       {"a11使", "學校用地"},   {"a11編", "特定目的事業用地"},
                        {"b01種", "撥用"},  {"b02", "公務用"},       {"b03", "南投縣政府"},
                        {"b04", "總務處"},  {"b05", "自用"}});
    // The position keeps the lots distinct: the first row is 0101-0000, the fifth 0105-0001.
    land.a05本 = Text::zeroLed(101 + position, 4);
    land.a05子 = Text::zeroLed(position % 3, 4);
    land.a08 = premises.area;
    land.a10 = land.b01日 = land.b071 = acquired;
    // The unit value follows the later entries, not just the cost. For the main campus, 73,682,000
    // + 5,526,150 + 3,684,100 = 82,892,250, which over 18,420.5 gives 4,500 and a present value of
    // 18,000. The area must not be zero.
    const Decimal value = premises.cost + sumOf(premises.changes, &LaterEntry::amount);
    land.a12單 = divide(value, premises.area, 1, Rounding::HalfAwayFromZero);
    land.a12日 = Date::roc(114, 1, 1);
    land.a13 = letterNumber("投地", acquired);
    land.現值 = (land.a12單 * 4).rounded();
    land.b01號 = letterNumber("院授財產", acquired);
    land.b072 = Date::roc(130, 12, 31);
    land.b08 = premises.name;
    land.mm2 = premises.origin;
    // Only parcels with later entries get objects above ground and a resurvey, so the sample has
    // both full and sparse land records.
    if (!premises.changes.empty()) {
        describeWhatStandsOn(land);
        land.e01 = Date::roc(108, 11, 4);
        land.e02 = "重測";
        land.e03 = "地籍圖重測，面積不變";
        land.mm = "界址已鑑界並埋設界標。";
    }
    return land;
}

// Leaves 價值 unset, because the value is known only from the ledger; Estate::add fills it in.
LandImprovement improvementOf(const Premises& premises) {
    LandImprovement item;
    setGroup(item, "",
             {{"材質", "混凝土"},
              {"來源", "新建"},
              {"權屬", "國有"},
              {"公用", "公務用"},
              {"使用", "總務處"},
              {"縣市", county},
              {"鄉鎮", town},
              {"段", section},
              {"小段", subsection},
              {"地號", "0101-0000"},
              {"基地所有人", "中華民國"},
              {"mm", "每年暑假檢修一次。"}});
    item.規格 = premises.name;
    item.日期 = premises.acquired;
    item.面積 = premises.area;
    item.源 = sourceOf(premises);
    describeScrapping(item, premises.reduced);
    return item;
}

// The first parcel uses the unsuffixed fields, the next ones the suffixes 2 and 3. Each takes a
// quarter of the floor area divided by the number of parcels: 4,862.35 over three parcels is
// 4,862.35 / 12 = 405.20. F081 must therefore be set first, and parcels must be at least 1.
void describeBaseLand(Building& building, int parcels) {
    for (int parcel = 1; parcel <= parcels; ++parcel) {
        setGroup(building, parcel == 1 ? "" : std::to_string(parcel),
                 {{"H01_1", sectionCode},
                  {"H011", section},
                  {"H012", subsection},
                  {"H02_1", Text::zeroLed(100 + parcel, 4)},
                  {"H02_2", Text::zeroLed(parcel - 1, 4)},
                  {"H03", 18'420.5_dec},
                  {"H05", "國有"},
                  {"H06", "中華民國"},
                  {"H04", divide(building.F081, 4 * parcels, 2, Rounding::HalfAwayFromZero)},
                  {"H07", "本校經管"}});
    }
    building.H02 = building.H02_1 + " - " + building.H02_2;
}

Building buildingOf(const Premises& premises, int position) {
    const Date acquired = premises.acquired;
    Building building;
    setGroup(building, "",
             {{"F011", province},
              {"F01_2", countyCode},
              {"F012", county},
              {"F01_3", townCode},
              {"F013", town},
              {"F01_4", "青嵐里"},
              {"F01_5", "學府路"},
              {"F01_6", "二"},
              {"F01_7", "35"},
              {"F01_8", "2"},
              {"F01_10", "1"},
              {"F02_2", "000"},
              {"F03_2", "投建"},
              {"F041", "國有"},
              {"F042", 1},
              {"F043", 1},
              {"F071", "四層"},
              {"F072", "鋼筋混凝土造"},
              {"F073", "地下一層"},
              {"G011", "新建"},
              {"G02", "公務用"},
              {"G04", "總務處"},
              {"G05", "自用"},
              {"共同", "樓梯間、走廊及機電室"},
              {"mm", "已完成耐震能力評估。"}});
    building.名稱 = premises.name;
    // Odd door numbers only: positions 0, 1 and 2 become 1, 3 and 5. The full address below is put
    // together from this field.
    building.F01_9 = std::to_string(2 * position + 1);
    building.F01 = Text(county) + town + "青嵐里學府路二段35巷2弄" + building.F01_9 + "號1樓";
    building.F02_1 = Text::zeroLed(701 + position, 5);
    building.F02 = building.F02_1 + " - " + building.F02_2;
    building.F03_1 = Text::zeroLed(acquired.rocYear(), 3);
    building.F03_3 = Text::zeroLed(3401 + position, 6);
    // Joins the parts set above, so it must follow them: the first building, acquired in 89, reads
    // (089)投建字第003401號.
    building.F03 = "(" + building.F03_1 + ")" + building.F03_2 + "字第" + building.F03_3 + "號";
    building.F05 = building.F06 = building.G012 = building.G071 = acquired;
    building.G072 = Date::roc(150, 12, 31);
    building.G013 = letterNumber("府建使", acquired);
    building.F081 = premises.area;
    // An extra 4% on top of the main area: 4,862.35 gives 194.49, and G06 totals 5,056.84.
    building.F082 = (premises.area * 0.04_dec).rounded(2);
    building.G06 = building.F081 + building.F082;
    building.G08 = premises.origin;
    building.源 = sourceOf(premises);
    // Needs F081 from above. Buildings with later entries stand on three parcels, so that the
    // numbered field groups are used as well.
    describeBaseLand(building, premises.changes.empty() ? 1 : 3);
    describeScrapping(building, premises.reduced);
    return building;
}

}  // namespace

void Estate::add(const Premises& premises) {
    // Counted for each property number, so two premises under one number get consecutive serials.
    const Text serial = realSerialText(++highestSerials_[premises.number]);
    const Decimal balance = writeLedger(premises, serial);
    // Takes the row by value, adds what the catalogue holds for its number, and sets the serial
    // last so that it matches the ledger's whatever was copied.
    const auto append = [&](auto& table, auto item) {
        copyByName(catalogue_[premises.number], item);
        item.序 = serial;
        table.append(item);
    };
    if (isLand(premises.number)) {
        // The size is read before the row is appended, so the first row has position 0.
        append(tables_.land, landOf(premises, static_cast<int>(tables_.land.size())));
    } else if (isBuilding(premises.number)) {
        append(tables_.buildings, buildingOf(premises, static_cast<int>(tables_.buildings.size())));
    } else {
        LandImprovement item = improvementOf(premises);
        // The ledger's closing balance: the running track has 12,600,000 + 2,400,000 = 15,000,000,
        // and an improvement that was given up has 0.
        item.價值 = balance;
        append(tables_.improvements, item);
    }
}

// Writes the acquisition, the later entries in their given order and, if there is one, the
// reduction, and returns what remains of the amount.
Decimal Estate::writeLedger(const Premises& premises, const Text& serial) {
    Decimal area, amount;
    const auto write = [&](const LaterEntry& entry, const Text& kind) {
        tables_.ledger.append({premises.number,
                               serial,
                               entry.date,
                               entry.summary,
                               entry.area,
                               entry.amount,
                               entry.funding,
                               kind,
                               {}});
        // The running totals are what the reduction below cancels, so entries have to pass through
        // this lambda.
        area += entry.area;
        amount += entry.amount;
    };
    const bool land = isLand(premises.number);
    write({premises.acquired, land ? "奉准撥用" : "新建完工", premises.area, premises.cost, premises.funding},
          "增加");
    for (const LaterEntry& change : premises.changes) write(change, "增減");
    if (!premises.reduced.isEmpty()) {
        // Takes off the totals so far, later entries included, and not just the original cost. The
        // eastern road's entry is -412.36 and -1,237,080, which brings both totals to zero.
        write({premises.reduced, land ? "撥交縣政府" : "報廢拆除", -area, -amount, premises.funding}, "減損");
    }
    return amount;
}

}  // namespace vurevidi::sample
