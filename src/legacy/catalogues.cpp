/*
 * Counts the additions, reductions and closing holdings of a period under catalogue codes, and
 * turns them into rows with subtotals and a total. `tallied` reads the combined table and, on
 * request, the ledger, and asks the caller's function which codes a number feeds; one number can
 * feed several, so the rows overlap. `catalogue` picks that function by kind, names the rows, and
 * builds the total from codes that do not overlap. The opening count is not read from the data but
 * worked back from the other three counts.
 */
#include "legacy/catalogues.h"

#include <array>
#include <utility>

#include "common/value/queries.h"
#include "records/real.h"
#include "records/settings.h"

namespace vurevidi::legacy {

Fields CatalogueRow::fields() const {
    return {FIELD(編號, 11), FIELD(品名, 40), FIELD(單位, 10), FIELD(上年, 10),
            FIELD(本增, 10), FIELD(本減, 10), FIELD(本結, 10), FIELD(總值, 15)};
}

void Tally::operator+=(const Tally& more) {
    本數 += more.本數;
    增數 += more.增數;
    減數 += more.減數;
    本值 += more.本值;
    增值 += more.增值;
    減值 += more.減值;
}

// A new code's position is the size of `codes` before it is appended. The reference lasts only
// until the next new code is added, since the vector may then move its elements; `tallied` uses it
// at once.
Tally& Tallies::operator[](const Text& code) {
    const auto [found, added] = positions.try_emplace(code, codes.size());
    if (added) codes.emplace_back(code, Tally{});
    return codes[found->second].second;
}

namespace {

bool isKind(const LedgerLine& line, const char* kind) {
    return line.s6.trimmed() == Text(kind);
}

// Closing and movements are tested separately: a range of 3 entered and reduced within the period
// adds 3 to both movements and nothing to the closing count.
void tallyRange(Tally& tally, const CombinedRow& range, Period period) {
    if (range.減日.isEmpty() || range.減日 > period.end) {
        tally.本數 += range.數量;
        tally.本值 += range.總價;
    }
    // An item entered in the period counts with its whole price, so a value change of the same
    // period is not added on top.
    if (period.contains(range.新日)) {
        tally.增數 += range.數量;
        tally.增值 += range.總價;
    } else if (period.contains(range.增日)) {
        (range.增值 > Decimal() ? tally.增值 : tally.減值) += range.增值.abs();
    }
    if (period.contains(range.減日)) {
        tally.減數 += range.數量;
        tally.減值 += range.總價;
    }
}

void tallyLine(Tally& tally, const LedgerLine& line, Period period, const LedgerCounting& counting) {
    // Amounts carry their sign, so the closing value is the plain sum of the lines taken, whatever
    // their kind.
    tally.本值 += line.s4;
    // The end needs no test here, because `tallied` has already dropped the later lines.
    const bool inPeriod = line.s1 >= period.start;
    if (isKind(line, "增加")) {
        tally.本數 += 1;
        // With `bySign`, a registration without a positive amount raises the closing count alone,
        // so `figuresOf` shows it in the opening count.
        if (inPeriod && (!counting.bySign || line.s4 > Decimal())) {
            tally.增數 += 1;
            tally.增值 += line.s4;
        }
    } else if (isKind(line, "減損")) {
        tally.本數 -= 1;
        if (inPeriod && (!counting.bySign || line.s4 < Decimal())) {
            tally.減數 += 1;
            tally.減值 -= line.s4;
        }
    } else if (isKind(line, "增減") && inPeriod) {
        (line.s4 > Decimal() ? tally.增值 : tally.減值) += line.s4.abs();
    }
}

}  // namespace

Tallies tallied(DataRoot& root, WorkArea area, Period period, const Reading& reading, bool withRealProperty,
                const LedgerCounting& counting,
                const std::function<std::vector<Text>(const Text&, bool)>& codesOf) {
    Tallies tallies;
    const auto upToEnd = [&](Date day) { return !day.isEmpty() && day <= period.end; };
    for (const CombinedRow& range : combinedRows(root, area, reading)) {
        if (range.編號.isBlank() || !(upToEnd(range.新日) || upToEnd(range.減日))) continue;
        for (const Text& code : codesOf(range.編號.trimmed(), false))
            tallyRange(tallies[code], range, period);
    }
    if (!withRealProperty) return tallies;
    for (const LedgerLine& line : areaRows(ledgerTable, root, area, reading)) {
        if (line.編號.isBlank() || line.s1 > period.end) continue;
        if (line.s1.isEmpty() && !counting.takesUndated) continue;
        for (const Text& code : codesOf(line.編號.trimmed(), true))
            tallyLine(tallies[code], line, period, counting);
    }
    return tallies;
}

namespace {

const Text ideographicSpace = "　";
const Text totalCode = "9";

/// Every level above the holdings: subclass, class, group and category, as far as the number reaches.
std::vector<Text> levelCodes(const Text& number, bool isLedgerLine) {
    std::vector<Text> codes;
    if (isLedgerLine) {
        // "1110101" gives "1110101", "11101", "111" and "1".
        if (number.size() >= 7) codes.push_back(number.left(7));
        for (const std::size_t level : {5, 3, 1}) {
            if (number.size() > level) codes.push_back(number.left(level));
        }
        return codes;
    }
    // Books are kept by group and vehicles by class, so their numbers feed no finer level.
    const std::int64_t group = number.left(3).toInt();
    // "3010101" starts at 7 characters and feeds four codes; "5030101" starts at 3 and feeds "503"
    // and "5"; "6010101" starts at 5 and feeds "60101", "601" and "6".
    const std::size_t first = group < 503 ? 7 : group <= 600 ? 3 : 5;
    codes.push_back(number.left(first).trimmed());
    for (const std::size_t level : {5, 3, 1}) {
        // Comparing with the code added last keeps out a repeat, which would count the holding
        // twice under one code.
        if (codes.back().size() > level) codes.push_back(number.left(level));
    }
    return codes;
}

/// The number itself and its category, land improvements apart from the land.
std::vector<Text> numberCodes(const Text& number, bool isLedgerLine) {
    return {number, isLedgerLine && number.beginsWith("111") ? Text("111") : number.left(1)};
}

Text indented(const Text& name, std::size_t depth) {
    Text indent;
    for (std::size_t space = 0; space < depth; ++space) indent += ideographicSpace;
    return indent + name;
}

Text levelName(const Text& code, const Text& name) {
    switch (code.size()) {
        case 1: return name;
        case 3: return indented(name, 1);
        case 5: return indented(name, 2);
        case 7: return indented(name, 3);
        default: return indented(name, 4);
    }
}

bool isDetail(const Text& code) {
    return code.size() > 1 && code != Text("111");
}

std::map<std::string, Value> countersOf(const std::vector<CatalogueRow>& rows, bool landImprovementsApart) {
    std::map<std::string, Value> counters;
    for (char digit = '1'; digit <= '6'; ++digit) {
        const std::string name = std::string("a") + digit;
        // With improvements apart, the rows "1", "1010101", "111" and "1110101" give 2 for "a1"
        // and 2 for "a11"; subtotal rows are counted with the rest.
        counters[name] = std::int64_t(std::ranges::count_if(rows, [&](const CatalogueRow& row) {
            return row.編號.beginsWith(Text(std::string(1, digit))) &&
                   !(landImprovementsApart && row.編號.beginsWith("111"));
        }));
    }
    if (landImprovementsApart)
        counters["a11"] = std::int64_t(
            std::ranges::count_if(rows, [](const CatalogueRow& row) { return row.編號.beginsWith("111"); }));
    return counters;
}

/// The subtotals sort behind the numbers they close: "10A" behind those beginning with 10, "nA" behind n.
void codeAsSubtotal(CatalogueRow& row) {
    if (row.編號 == Text("1")) {
        row.編號 = "10A";
        row.品名 = "土地(小計)";
    } else if (row.編號 == Text("111")) {
        row.編號 = "11A";
        row.品名 = "土地改良物(小計)";
    } else if (row.編號.size() == 1) {
        row.編號 += "A";
    }
}

// 12 held at the end, after 5 added and 2 reduced, means an opening count of 12 + 2 - 5 = 9.
CatalogueRow figuresOf(const Text& code, const Tally& tally) {
    return {.編號 = code,
            .上年 = tally.本數 + tally.減數 - tally.增數,
            .本增 = tally.增數,
            .本減 = tally.減數,
            .本結 = tally.本數,
            .總值 = tally.本值};
}

}  // namespace

Catalogue catalogue(DataRoot& root, WorkArea area, const CatalogueRequest& request) {
    const bool byLevel = request.kind == CatalogueKind::byLevel;
    const Tallies tallies = tallied(root, area, request.period, request.reading, holdsRealProperty(area), {},
                                    byLevel ? levelCodes : numberCodes);
    const CatalogueIndex names(catalogueTable(root, area));
    Catalogue result;
    Tally total;
    for (const auto& [code, tally] : tallies.codes) {
        const CatalogueItem& item = names[code];
        CatalogueRow& row = result.rows.emplace_back(figuresOf(code, tally));
        if (byLevel) {
            row.品名 = levelName(code, item.品名);
        } else if (isDetail(code)) {
            row.品名 = ideographicSpace + item.品名;
            // The figures count registrations, not square metres, so an item measured by area is
            // printed by the entry.
            row.單位 = item.單位.trimmed() == Text("平方公尺") ? Text("筆") : item.單位;
        } else {
            row.品名 = item.品名;
        }
        // By level, "111" is already contained in "1"; by number, `numberCodes` kept it out of
        // "1", so it has to be added here.
        if (code.size() == 1 || (!byLevel && code == Text("111"))) total += tally;
    }
    // Counted before the total row joins and before the codes change: "11A" would no longer be
    // recognised as beginning with "111".
    result.counters = countersOf(result.rows, !byLevel);
    CatalogueRow totalRow = figuresOf(totalCode, total);
    if (!byLevel) {
        std::ranges::for_each(result.rows, codeAsSubtotal);
        codeAsSubtotal(totalRow);
    }
    // The total closes the catalogue, even behind the rights' class and group rows, whose codes sort after
    // the "9" that the total shares with their category.
    sortBy(result.rows, &CatalogueRow::編號);
    result.rows.push_back(std::move(totalRow));
    return result;
}

std::optional<Printout> catalogueReport(DataRoot& root, WorkArea area, const CatalogueRequest& request) {
    // In the order of `CatalogueKind`, whose value is the index.
    static const std::array<const char*, 3> layouts{"a3/目錄_財產", "a3/目錄_財產號", "a3/目錄_盤存"};
    Catalogue printed = catalogue(root, area, request);
    // The catalogue has no seal flag of its own: it always carries the seals.
    printed.counters["印"] = 1;
    return printoutFor(request.y, [&] {
        // The rows are moved out, so this function can deliver them once.
        return countedReport(root, layouts.at(std::size_t(request.kind)), std::move(printed),
                             request.heading);
    });
}

}  // namespace vurevidi::legacy
