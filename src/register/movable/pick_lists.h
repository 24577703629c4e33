#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/table/index.h"
#include "register/movable/range_register.h"
#include "register/movable/scheme.h"

namespace vurevidi::movable {

/// The texts that one field of a table holds, for a drop-down. It follows the table, so asking costs only as
/// much as the list is long. With a field `within`, it lists the texts of the rows that agree in that one.
template <RowType Row>
class PickList {
public:
    PickList(const Table<Row>& table, Text Row::*field, Text Row::*within = nullptr)
        : index_(table, [=](const Row& row) {
              return std::pair(within ? (row.*within).trimmed() : Text(), row.*field);
          }) {}

    /// Each text that is not blank, once, in ascending order.
    std::vector<Text> texts(const Text& within = {}) const {
        std::vector<Text> found;
        forEachText(within, [&](const Text& text, RowId) { found.push_back(text); });
        return found;
    }

    /// `texts`, led by the empty text when a row has none.
    std::vector<Text> textsWithBlank(const Text& within = {}) const {
        std::vector<Text> found = texts(within);
        if (index_.contains({within.trimmed(), {}})) found.insert(found.begin(), Text());
        return found;
    }

    /// The first row in table order that has a text.
    std::optional<RowId> firstRow(const Text& within) const {
        std::optional<RowId> first;
        forEachText(within, [&](const Text&, RowId id) {
            if (!first || id < *first) first = id;
        });
        return first;
    }

private:
    template <class Visit>
    void forEachText(const Text& within, Visit visit) const {
        const Text key = within.trimmed();
        const auto& groups = index_.groups();
        for (auto group = groups.lower_bound({key, {}}); group != groups.end() && group->first.first == key;
             ++group) {
            if (!group->first.second.isBlank()) visit(group->first.second, group->second.front());
        }
    }

    Index<Row, std::pair<Text, Text>> index_;
};

/// What the entry page and the change screen offer. A list that is never asked costs nothing. `Register` is
/// `Movables` or `RangeRegister<SoftwareTables>`; the unit and custodian are those its `Scheme` names.
template <class Register>
struct PickLists {
    using HoldingRow = typename Register::HoldingRow;
    using BatchRow = typename Register::BatchRow;
    using Kind = SchemeOf<Register>;

    const Register& tables;

    PickList<HoldingRow> units{tables.holdings, Kind::unit};
    PickList<HoldingRow> custodians{tables.holdings, Kind::custodian};
    PickList<HoldingRow> locations{tables.holdings, &HoldingRow::地點};
    PickList<HoldingRow> custodiansOfUnit{tables.holdings, Kind::custodian, Kind::unit};
    PickList<HoldingRow> locationsOfUnit{tables.holdings, &HoldingRow::地點, Kind::unit};
    PickList<HoldingRow> locationsOfCustodian{tables.holdings, &HoldingRow::地點, Kind::custodian};

    PickList<BatchRow> brands{tables.batches, &BatchRow::廠牌};
    /// 型式 of movables, 軟體名稱 of software: what the batches of the same number were called.
    PickList<BatchRow> modelsOfNumber{tables.batches, Kind::nameOfBatch, &BatchRow::編號};
    PickList<BatchRow> voucherWords{tables.batches, &BatchRow::新傳字};
    PickList<BatchRow> accounts{tables.batches, &BatchRow::新會計};
};

}  // namespace vurevidi::movable
