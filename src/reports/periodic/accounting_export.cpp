/*
 * Turns each row of a change list into one numbered posting, with an account code found by the
 * start of the property number and a summary put together from the row's texts.
 */
#include "reports/periodic/accounting_export.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace vurevidi::periodic {
namespace {

/// The first match counts. Non-consumables, securities and rights have no account.
constexpr std::pair<const char*, const char*> accountCodes[] = {
    {"111", "1321"}, {"1", "1310"}, {"2", "1331"}, {"3", "1341"},
    {"503", "1350"}, {"4", "1361"}, {"5", "1361"},
};

// The table lists 111 ahead of 1 and 503 ahead of 5, so 1110 gives 1321 and 1200 gives 1310; a
// number without a match gives an empty code.
Text accountCodeOf(const Text& number) {
    for (const auto& [start, code] : accountCodes) {
        if (number.bytes().starts_with(start)) return code;
    }
    return {};
}

/// "3臺", or the direction of a change of value. Land is counted in parcels.
Text countText(const ChangeRow& row) {
    // `abs` makes a decrease count as well: 數量 0 and 減數 -2 in 臺 give "2臺". A sum of 0 falls
    // through to the direction of the value.
    const std::int64_t count = row.數量 + std::abs(row.減數);
    const Text unit = row.單位.trimmedEquals("平方米") ? "筆" : row.單位.trimmed();
    if (count > 0) return std::to_string(count) + unit;
    if (row.增值 > 0) return "增值";
    return row.減值 > 0 ? "減值" : "";
}

Text summaryOf(const ChangeRow& row) {
    const Text model = row.型式.isBlank() ? Text() : "(" + row.型式.trimmed() + ")";
    const Text summary =
        row.品名.trimmed() + model + " " + countText(row) + row.減損.trimmed() + row.註.trimmed();
    // Cutting comes last, so an overlong summary loses its remark first.
    return summary.left(Posting::summaryWidth);
}

}  // namespace

std::vector<Posting> postingsOf(const ChangeRows& list) {
    std::vector<Posting> postings;
    for (const ChangeRow& row : list) {
        postings.push_back({.序 = std::ssize(postings) + 1,
                            .編號 = accountCodeOf(row.編號),
                            .摘要 = summaryOf(row),
                            .單位 = row.使用,
                            .借 = row.增值 + row.總價,
                            .貸 = row.減值,
                            .項目 = row.補助});
    }
    return postings;
}

}  // namespace vurevidi::periodic
