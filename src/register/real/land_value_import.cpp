/*
 * Applies announced values to the land table and records what was done. Lines are matched to
 * parcels by their five location codes; a match updates the parcel, appends a ledger line for the
 * difference and fills in the line's earlier values. The log workbook is built from the tables
 * after all adjustments, and then the log table is written. Everything runs in one transaction
 * that is committed at the end.
 */
#include "register/real/land_value_import.h"

#include <algorithm>
#include <array>
#include <map>

#include "register/real/land_value_workbook.h"
#include "register/real/ledger.h"

namespace vurevidi::real {
namespace {

/// County, town, section, parent number and sub-number.
using LocationCodes = std::array<Text, 5>;

// Serves parcels and import lines alike, since both have these field names. All five codes must
// agree for a match.
template <class Row>
LocationCodes codesOf(const Row& row) {
    return {row.a02a, row.a03a, row.a04a, row.a05本, row.a05子};
}

/// Of several parcels with the same codes, the first by number and serial. A parcel without codes has none.
std::map<LocationCodes, RowId> parcelsByCodes(const Table<Land>& land) {
    std::map<LocationCodes, RowId> parcels;
    for (RowId id = 0; id < land.size(); ++id) {
        // `try_emplace` leaves an existing entry alone and returns it, so `first` is the parcel
        // held so far. It is replaced only by one with a lower key, whatever the order of the
        // table.
        RowId& first = parcels.try_emplace(codesOf(land[id]), id).first->second;
        if (keyOf(land[id]) < keyOf(land[first])) first = id;
    }
    // Without this, a line with blank codes would match a parcel that has none.
    parcels.erase(LocationCodes());
    return parcels;
}

void adjust(const RealTables& tables, RowId parcelId, const Balance& before, LandValueLine& line,
            Date entryDate) {
    tables.land.update(parcelId, [&](Land& parcel) {
        line.編號 = parcel.編號;
        line.序 = parcel.序;
        // The old value must be copied to the line before the next statement overwrites it.
        line.前次單價 = parcel.a12單.rounded();
        parcel.a12單 = line.調整金額;
        // The value's date becomes 1 January of the entry's year, not the entry date itself.
        parcel.a12日 = Date::roc(entryDate.rocYear(), 1, 1);
    });
    line.前次面積 = before.area;
    line.前次金額 = before.amount.rounded();
    // The difference brings the books to the new total. If area times value comes to 60,000 and
    // the books hold 50,000, the ledger line is 10,000.
    line.計算值 = landValue(before.area, line.調整金額) - line.前次金額;
    line.日期 = entryDate;
    // No area is given, so the entry changes the amount only.
    tables.ledger.append({.編號 = line.編號,
                          .序 = line.序,
                          .s1 = entryDate,
                          .s2 = "公告地價調整原地價" + line.前次單價.fixed(),
                          .s4 = line.計算值,
                          .s6 = change});
}

/// "auto/114-12-31-0905.xls". When that minute has its workbook already, the next minute that has none.
std::string freeLogName(DataRoot& root, Moment now) {
    constexpr int minutesPerHour = 60, minutesPerDay = 24 * minutesPerHour;
    const auto digits = [](int number, std::size_t width) { return Text::zeroLed(number, width).bytes(); };
    // Minutes run on past midnight: when 23:59 is taken, 1440 gives the next day and "0000".
    // Minute 545 gives "0905".
    for (int minutes = now.hour * minutesPerHour + now.minute;; ++minutes) {
        const Date day = now.date.plusDays(minutes / minutesPerDay);
        const std::string name = "auto/" + digits(day.rocYear(), 3) + "-" + digits(day.month(), 2) + "-" +
                                 digits(day.day(), 2) + "-" +
                                 digits(minutes % minutesPerDay / minutesPerHour, 2) +
                                 digits(minutes % minutesPerHour, 2) + ".xls";
        if (!root.files().exists(root.pathOf(name))) return name;
    }
}

}  // namespace

Path importLandValues(const RealTables& tables, std::vector<LandValueLine> lines, Date entryDate,
                      Moment now) {
    std::map<LocationCodes, RowId> waiting = parcelsByCodes(tables.land);
    // These balances are not updated as ledger lines are added. That is enough, because a parcel
    // is adjusted at most once.
    std::map<ItemKey, Balance> balances = balancesByItem(tables.ledger);

    Transaction transaction(tables.root);
    for (LandValueLine& line : lines) {
        const auto parcel = waiting.find(codesOf(line));
        // Indexing adds an empty balance for a parcel without ledger lines, so a null pointer
        // means that no parcel matched.
        const Balance* before =
            parcel == waiting.end() ? nullptr : &balances[keyOf(tables.land[parcel->second])];
        line.異常 = line.異常 || !before || before->reduced;
        if (line.異常) continue;
        adjust(tables, parcel->second, *before, line, entryDate);
        // Taking the parcel out makes a later line with the same codes find nothing, so it is
        // marked.
        waiting.erase(parcel);
    }
    const std::string name = freeLogName(tables.root, now);
    // Must follow the adjustments, whose results it reads from the tables, and precede the move of
    // `lines` below.
    const Workbook record = landValueWorkbook(tables, lines, LandValueSheet::Record);
    tables.root.replaceFile(name, xlsBytes(record, XlsFormat::Excel97));
    landValueLog.write(tables.root, std::move(lines));
    transaction.commit();
    return tables.root.pathOf(name);
}

}  // namespace vurevidi::real
