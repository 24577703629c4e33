/*
 * Builds the opening amortisation statement from a finished run. The last window's rows get back
 * their book values from before the base date's rule, the carried rows of each kind of property
 * are summed into one line, and the two snapshots then replace some of those figures. The finished
 * lines are saved as a work table and laid out as a report.
 */
#include "depreciation/government/opening_statement.h"

#include "depreciation/engine/snapshots.h"
#include "depreciation/government/layout_names.h"
#include "depreciation/worksheet/chosen_month.h"
#include "records/settings.h"

namespace vurevidi::government {
namespace {

using depreciation::Category;

/// What the snapshots replace of a line's worksheet figures.
enum class FromSnapshots { nothing, cost, costAndDepreciation };

struct OpeningKind {
    worksheet::OpeningKind kind;
    FromSnapshots replaced = FromSnapshots::nothing;
};

// The order here is the order of the lines. Land, securities and rights name no replacement and so
// keep their worksheet figures.
constexpr OpeningKind openingKinds[] = {
    {{"土地", Category::Land}},
    {{"土地改良物", Category::LandImprovements}, FromSnapshots::cost},
    {{"房屋建築及設備", depreciation::allBuildings}, FromSnapshots::cost},
    {{"機械及設備", depreciation::allMachinery}, FromSnapshots::costAndDepreciation},
    {{"交通及運輸設備", depreciation::allTransport}, FromSnapshots::costAndDepreciation},
    {{"什項設備", depreciation::allMiscellaneous}, FromSnapshots::costAndDepreciation},
    {{"有價證券", Category::Securities}},
    {{"權利", Category::Rights}},
};

void replaceBySnapshots(worksheet::OpeningLine& line, const OpeningKind& kind,
                        const depreciation::AssetEntries& opening,
                        const depreciation::AssetEntries& closing) {
    if (kind.replaced == FromSnapshots::nothing) return;
    // Cleared first, so a kind without entries in the opening snapshot costs 0 rather than its
    // worksheet figure.
    line.原 = {};
    for (const depreciation::AssetEntry& entry : opening) {
        if (kind.kind.categories.takes(entry.編號)) line.原 += entry.bookValue();
    }
    if (kind.replaced == FromSnapshots::costAndDepreciation) {
        line.累 = {};
        for (const depreciation::AssetEntry& entry : closing) {
            // An entry with 1,200 accumulated, 100 of it the period's own, adds 1,100.
            if (kind.kind.categories.takes(entry.編號)) line.累 += entry.累計折舊 - entry.本月折舊;
        }
    }
    // Worked out again because its parts have changed; for the structures `累` is still the
    // worksheet's.
    line.結 = line.原 - line.累;
}

}  // namespace

std::vector<worksheet::OpeningLine> openingAmortisationLines(const Run& run,
                                                             const depreciation::AssetEntries& opening,
                                                             const depreciation::AssetEntries& closing) {
    // A copy, since the run stays as it is; a row and its book value belong together by position.
    worksheet::Rows booked = run.lastWindow;
    for (std::size_t at = 0; at < booked.size() && at < run.bookValues.size(); ++at)
        booked[at].上月 = run.bookValues[at];
    std::vector<worksheet::OpeningLine> lines;
    for (const OpeningKind& kind : openingKinds) {
        // The reference holds only until the next line is added, which may move the vector's
        // elements.
        worksheet::OpeningLine& line =
            lines.emplace_back(openingLine(booked, kind.kind, &worksheet::Row::isCarried));
        replaceBySnapshots(line, kind, opening, closing);
    }
    return lines;
}

Report openingAmortisation(DataRoot& root, const Run& run, const StatementRequest& request) {
    const std::vector<worksheet::OpeningLine> lines =
        openingAmortisationLines(run, depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                 depreciation::readSnapshot(root, depreciation::closingSnapshot));
    root.saveWorkTable(worksheet::openingTable, RowSet::over(lines));

    std::map<std::string, Value> variables = headingVariables(run, request);
    variables["年"] = worksheet::headingAsOf(run.period.start);
    // Merging keeps a key that is already there, so a heading variable wins over a total of the
    // same name.
    variables.merge(worksheet::openingTotals(lines));
    return reportOf(root, regimeLayout(request.regime, "折地_攤提", "折央_攤提"), lines,
                    std::move(variables));
}

}  // namespace vurevidi::government
