#pragma once

#include <vector>

#include "records/stored_table.h"

/// Batches hold a copy of their funding source's text. A change reaches those of one work area only.
namespace vurevidi::shell {

struct ListedSource {
    /// Its row in the list of funding sources.
    RowId id = 0;
    Text name;
    /// What the clerk types beside it.
    Text newName;
};

/// Every row of the list, blank ones too, in ascending order.
std::vector<ListedSource> listedSources(DataRoot& root);

/// Renaming a blank row changes no batch: batches without a source do not belong to it.
void renameFundingSource(DataRoot& root, WorkArea area, RowId source, const Text& newName);
void deleteFundingSource(DataRoot& root, WorkArea area, RowId source);

}  // namespace vurevidi::shell
