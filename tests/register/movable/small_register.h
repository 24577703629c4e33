#pragma once

#include <string>
#include <vector>

#include "records/settings.h"
#include "register/movable/changes.h"
#include "register/movable/registration.h"
#include "support/driver.h"

namespace vurevidi::movable {

using test::failsWith;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Two items of the first catalogue, with service lives of 4 and 5 years.
inline const Text computer = "314010103", workstation = "314010102";

inline Date day(int month, int dayOfMonth) {
    return Date::roc(114, month, dayOfMonth);
}

/// The named fields of each row, set apart by "|".
inline std::vector<std::string> linesOf(const RowSet& rows, const std::vector<std::string>& fields) {
    std::vector<std::string> lines(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const std::string& field : fields)
            lines[row] += (&field == &fields.front() ? "" : "|") + rows.at(row, field).text().utf8();
    }
    return lines;
}

template <RowType Row>
std::vector<std::string> linesOf(const Table<Row>& table, const std::vector<std::string>& fields) {
    return linesOf(RowSet::over(table.rows()), fields);
}

/// A new installation, and short ways to fill its movable register.
class SmallRegister : public testing::Test, public test::Driver {
protected:
    explicit SmallRegister(WorkArea area = WorkArea::General) : movables(root, area) {
        updateSettings(root, [&](Settings& unit) { unit.run = static_cast<int>(area); });
    }

    /// A new entry of 總務處's 林, bought on 1 March and entered on 5 March.
    Entry entryOf(std::int64_t quantity, Decimal total, const Text& number = computer) {
        return {.holding = {.編號 = number,
                            .序1 = serialText(movables.nextSerial(number)),
                            .數量 = quantity,
                            .使用 = "總務處",
                            .保管 = "林",
                            .地點 = "倉庫"},
                .batch = {.新日 = day(3, 5), .購日 = day(3, 1), .廠牌 = "禾光", .型式 = "M3"},
                .total = total,
                .serviceLife = 4};
    }
    RowId acquire(std::int64_t quantity, Decimal total, const Text& number = computer) {
        return saveEntry(movables, entryOf(quantity, total, number));
    }

    RowId holdingWith(std::int64_t serial, const Text& number = computer) {
        return movables.holdingRanges.covering(number, {serial, serial}).at(0);
    }

    /// Posts on the computers' holding that has the serials.
    void post(const std::string& kind, SerialRange serials, Change change = {}) {
        change.kind = *std::ranges::find(changeKinds, kind, &ChangeKind::name);
        change.serials = serials;
        postChange(movables, holdingWith(serials.first), change);
    }
    void changeValue(SerialRange serials, Decimal amount, Date date) {
        post(amount > 0 ? "增值" : "減值", serials, {.date = date, .amountPerUnit = amount});
    }

    Movables movables;
};

class NonConsumables : public SmallRegister {
protected:
    NonConsumables() : SmallRegister(WorkArea::NonConsumables) {}
};

}  // namespace vurevidi::movable
