/*
 * Lists the funding sources with their row numbers and carries a rename or deletion over to the
 * batches that hold the old text. A deletion blanks the text first and then removes the row,
 * inside one enclosing transaction.
 */
#include "shell/maintenance/funding_sources.h"

#include "common/value/queries.h"
#include "records/lists.h"
#include "records/movable.h"

namespace vurevidi::shell {

std::vector<ListedSource> listedSources(DataRoot& root) {
    std::vector<ListedSource> listed;
    // The id is the row's position before sorting, so it still points into the table afterwards.
    for (const FundingSource& source : fundingSources(root))
        listed.push_back({listed.size(), source.補助, {}});
    sortBy(listed, &ListedSource::name);
    return listed;
}

void renameFundingSource(DataRoot& root, WorkArea area, RowId source, const Text& newName) {
    // Copied before the row is overwritten, because the batches are matched by the old text.
    const Text name = fundingSources(root)[source].補助;
    Transaction transaction(root);
    fundingSources(root).replace(source, {newName});
    if (!name.isBlank()) {
        batchTable(root, area)
            .updateIf([&](const Batch& batch) { return batch.補助.trimmedEquals(name); },
                      [&](Batch& batch) { batch.補助 = newName; });
    }
    transaction.commit();
}

void deleteFundingSource(DataRoot& root, WorkArea area, RowId source) {
    Transaction transaction(root);
    renameFundingSource(root, area, source, {});
    fundingSources(root).remove(source);
    transaction.commit();
}

}  // namespace vurevidi::shell
