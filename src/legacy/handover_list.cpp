/*
 * Builds the handover list from tallies kept for each property number. Every number is joined with
 * its catalogue texts, and its carried-in figures are worked back from the closing ones. The
 * counts by first digit are gathered in the same pass and travel with the rows as counters for the
 * report.
 */
#include "legacy/handover_list.h"

#include <array>
#include <string>

#include "common/value/queries.h"
#include "legacy/catalogues.h"
#include "records/settings.h"

namespace vurevidi::legacy {

Fields HandoverRow::fields() const {
    return {FIELD(編號, 11), FIELD(品名, 30), FIELD(單位, 10), FIELD(上數, 8),
            FIELD(上值, 12), FIELD(增數, 8),  FIELD(增值, 12), FIELD(減數, 8),
            FIELD(減值, 12), FIELD(本數, 8),  FIELD(本值, 12)};
}

// Each number is its own tally code, so nothing is summed across numbers.
HandoverList handoverList(DataRoot& root, WorkArea area, const HandoverRequest& request) {
    // Ledger lines count in every work area, an addition or a removal whatever the sign of its amount.
    const Tallies tallies =
        tallied(root, area, request.term, request.reading, true, {.bySign = false, .takesUndated = false},
                [](const Text& number, bool) { return std::vector<Text>{number}; });
    const CatalogueIndex catalogue(catalogueTable(root, area));
    HandoverList list;
    std::array<std::int64_t, 7> byDigit{};
    for (const auto& [number, tally] : tallies.codes) {
        const std::string first = number.left(1).utf8();
        // An empty number or another first character fails this test, which keeps the index within
        // 1 to 6.
        if (first >= "1" && first <= "6") ++byDigit.at(std::size_t(first[0] - '0'));
        const CatalogueItem& item = catalogue[number];
        HandoverRow row{.編號 = number,
                        .品名 = item.品名.trimmed(),
                        .單位 = item.單位.trimmed(),
                        .增數 = tally.增數,
                        .增值 = tally.增值.rounded(),
                        .減數 = tally.減數,
                        .減值 = tally.減值.rounded(),
                        .本數 = tally.本數,
                        .本值 = tally.本值.rounded()};
        // With 10 held at the end, 2 reduced and 5 added, 7 were carried in.
        row.上數 = row.本數 + row.減數 - row.增數;
        // The three values are already rounded, so the printed row adds up exactly.
        row.上值 = row.本值 + row.減值 - row.增值;
        // Only the counts enter this sum; the values do not.
        if (row.上數 + row.增數 + row.減數 + row.本數 != 0) list.rows.push_back(row);
    }
    for (std::size_t digit = 1; digit <= 6; ++digit)
        list.counters["a" + std::to_string(digit)] = byDigit.at(digit);
    sortBy(list.rows, &HandoverRow::編號);
    return list;
}

std::optional<Printout> handoverReport(DataRoot& root, WorkArea area, const HandoverRequest& request) {
    HandoverList list = handoverList(root, area, request);
    // The list is moved into the report, so this callback can build it only once.
    return printoutFor(request.y,
                       [&] { return countedReport(root, "a3/目錄_移交", std::move(list), request.heading); });
}

}  // namespace vurevidi::legacy
