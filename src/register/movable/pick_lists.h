#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "common/table/index.h"
#include "records/movable.h"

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

/// What the entry page and the change screen offer. A list that is never asked costs nothing.
struct PickLists {
    const MovableTables& tables;

    PickList<Holding> units{tables.holdings, &Holding::使用};
    PickList<Holding> custodians{tables.holdings, &Holding::保管};
    PickList<Holding> locations{tables.holdings, &Holding::地點};
    PickList<Holding> custodiansOfUnit{tables.holdings, &Holding::保管, &Holding::使用};
    PickList<Holding> locationsOfUnit{tables.holdings, &Holding::地點, &Holding::使用};
    PickList<Holding> locationsOfCustodian{tables.holdings, &Holding::地點, &Holding::保管};

    PickList<Batch> brands{tables.batches, &Batch::廠牌};
    PickList<Batch> modelsOfNumber{tables.batches, &Batch::型式, &Batch::編號};
    PickList<Batch> voucherWords{tables.batches, &Batch::新傳字};
    PickList<Batch> accounts{tables.batches, &Batch::新會計};
};

}  // namespace vurevidi::movable
