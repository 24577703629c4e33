#include "gallery.h"
#include "legacy/catalogue_summary.h"
#include "shell/maintenance/combined_rebuild.h"

namespace vurevidi::test {
namespace {

/// The catalogue summaries of the combined table at the end of a year, the precious one among the precious
/// property.
TEST_F(Gallery, LegacyCatalogueSummaries) {
    using namespace legacy;
    const CatalogueSummaryRequest yearEnd{.d2 = Date::roc(113, 12, 31), .年 = "中華民國113年12月31日止"};
    shell::rebuildCombinedTable(root, WorkArea::General);
    for (const CatalogueSummaryKind kind : {CatalogueSummaryKind::plain, CatalogueSummaryKind::subRows})
        print(std::move(*catalogueSummary(root, kind, yearEnd).report));
    chooseArea(WorkArea::Precious);
    shell::rebuildCombinedTable(root, WorkArea::Precious);
    print(std::move(*catalogueSummary(root, CatalogueSummaryKind::precious, yearEnd).report));
}

}  // namespace
}  // namespace vurevidi::test
