#pragma once

#include <vector>

#include "records/stored_table.h"

/// Property sources (校務基金, 代管資產 ...), by which the depreciation statements are divided. An earlier
/// installation may lack both tables.
namespace vurevidi {

/// One source that can be chosen (table 來源).
struct PropertySource {
    Text 來源;

    Fields fields() const { return {FIELD(來源, 20)}; }
};

/// The source that a using unit's holdings get (table 對照). Without this table nothing is depreciated.
struct UnitSource {
    Text 使用, 來源;

    Fields fields() const { return {FIELD(使用, 16), FIELD(來源, 20)}; }
};

inline constexpr StoredTable<PropertySource> propertySources{"old/來源"};
inline constexpr StoredTable<UnitSource> unitSources{"old/對照"};

/// Every source once, in ascending order; none when the table is absent.
std::vector<Text> propertySourceChoices(DataRoot& root);

}  // namespace vurevidi
