/*
 * Gives the document tests a register to fill and short ways to read what a print made of it. A
 * test describes a purchase, buy() appends it to the holdings and batches of the movables, and the
 * document then reads them, either directly or through a screen. Rows, layout and variables are
 * taken from the last print, so a print has to come before they are read. The second fixture runs
 * the same steps in the non-consumables area.
 */
#pragma once

#include <string>
#include <vector>

#include "records/scrapping_queue.h"
#include "register/movable/small_register.h"

namespace vurevidi::documents {

using movable::computer;
using movable::day;
using movable::linesOf;
using movable::workstation;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline const Text book = "5030101", cooler = "501010603", smallCooler = "501010603A";

/// What a test says of a batch with one holding.
struct Purchase {
    Text number = computer;
    std::int64_t quantity = 1;
    Decimal price = 1000;
    /// Bought and entered.
    Date date = day(3, 1);
    Text unit = "總務處", custodian = "林", place = "倉庫", funding;
    int years = 4;
    Decimal subsidy;
};

class DocumentRegister : public movable::SmallRegister {
protected:
    using SmallRegister::SmallRegister;

    // Holding and batch are tied by the one inx, and the serials go on from the number's earlier
    // purchases: three computers take 00001 to 00003 and the next one 00004. Taking the register
    // as a parameter lets a test fill a second work area beside the fixture's own.
    static void buy(movable::Movables& into, const Purchase& purchase) {
        const BatchKey key = into.nextBatchKey();
        const std::int64_t first = into.nextSerial(purchase.number);
        Holding holding{.inx = key,
                        .編號 = purchase.number,
                        .使用 = purchase.unit,
                        .保管 = purchase.custodian,
                        .地點 = purchase.place};
        setRange(holding, {first, first + purchase.quantity - 1});
        into.holdings.append(holding);
        into.batches.append({.inx = key,
                             .編號 = purchase.number,
                             .新日 = purchase.date,
                             .購日 = purchase.date,
                             .單價 = purchase.price,
                             .補單 = purchase.subsidy,
                             .補助 = purchase.funding,
                             .廠牌 = "禾光",
                             .型式 = "M3",
                             .年限 = purchase.years});
    }
    void buy(const Purchase& purchase) { buy(movables, purchase); }

    void clickAll(const std::vector<Words>& names) {
        for (const Words& name : names) click(name);
    }

    /// The named fields of the rows of the last print.
    std::vector<std::string> printedRows(const std::vector<std::string>& fields) const {
        return linesOf(printed().report().rows, fields);
    }
    const std::string& printedLayout() const { return printed().report().layout; }
    std::string variable(const std::string& name) const {
        return printed().report().variables.at(name).text().utf8();
    }

    // Reads the table as stored, so after a print it shows which columns that print left there.
    std::vector<std::string> columnsOf(std::string_view table) {
        std::vector<std::string> names;
        for (const FieldSpec& field : root.read(table).fields()) names.push_back(field.name);
        return names;
    }
};

class DocumentsOfNonConsumables : public DocumentRegister {
protected:
    DocumentsOfNonConsumables() : DocumentRegister(WorkArea::NonConsumables) {}
};

}  // namespace vurevidi::documents
