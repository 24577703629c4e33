/*
 * Writes one exchange file: it normalises the stored codes, loads the register, builds the lines
 * for the requested type, and saves them both as a work table and as a fixed-width text file. The
 * order matters, because the register must be read after the codes are changed. A line is a list
 * of segments, and asTable maps each segment to a text column whose width comes from formOf. The
 * PA and PB types also compute and store the balances on the way.
 */
#include "reports/periodic/exchange/exchange_file.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/sheet/text_file.h"
#include "records/file_names.h"
#include "records/settings.h"
#include "reports/periodic/exchange/building_records.h"
#include "reports/periodic/exchange/category_records.h"
#include "reports/periodic/exchange/land_records.h"

namespace vurevidi::periodic::exchange {
namespace {

constexpr std::size_t codeWidth = 13;
constexpr std::string_view lineTable = "npa/PP";

struct FileForm {
    std::string name;
    std::vector<int> segmentWidths;
};

FileForm formOf(FileType type) {
    switch (type) {
        case FileType::PL: return {"PL", {254, 254}};
        case FileType::PH: return {"PH", {254, 254, 254}};
        // The figures of one stage are 20 + 20 + 22 = 62 wide, so 65 leaves 3 for separators, and
        // 194 leaves 8 for three stages.
        case FileType::PA: return {"PA", {29, 65, 194}};
        default: return {"PB", {29, 64}};
    }
}

/// Filled with zeros on the right. A longer code stays whole.
Text organisationCode(const Settings& settings) {
    const Text code = settings.機關代號.trimmed();
    return code.paddedRight(std::max(codeWidth, code.size()), '0');
}

/// The count includes the end line itself.
void addFileEnd(Lines& lines, const Text& code, const Text& totals = {}) {
    lines.push_back({terminated({"EOF", text(code, code.size()), number(lines.size() + 1, 10)}), totals});
}

Lines categoryFileLines(DataRoot& root, const IndexedRegister& assets, const ExchangeRequest& request,
                        const Text& code) {
    // Refused before the balances are computed or saved. PL and PH take a longer code.
    if (code.size() > codeWidth) {
        throw Error("機關代號「" + code.utf8() + "」超過 " + std::to_string(codeWidth) + " 碼，未產出檔案。");
    }
    BalanceTable balances = periodBalances(root, assets, request.period);
    gatherGroupValues(balances);
    // Saved after the gathering, so the stored table also has the group values on the first lines.
    saveBalances(root, balances.rows());

    const CategoryFile quarter{"PA01", request.rocYear, request.month};
    const CategoryFile year{
        .recordType = "PB01", .rocYear = request.rocYear, .month = "12", .withFlows = false};
    Lines lines = categoryLines(balances, request.type == FileType::PA ? quarter : year);
    addFileEnd(lines, code, closingTotals(balances));
    return lines;
}

Lines fileLines(DataRoot& root, const IndexedRegister& assets, const ExchangeRequest& request,
                const Text& code) {
    if (hasPeriod(request.type)) return categoryFileLines(root, assets, request, code);
    Lines lines = request.type == FileType::PL ? landLines(root, assets) : buildingLines(root, assets);
    addFileEnd(lines, code);
    return lines;
}

/// A text field for each segment.
RowSet asTable(Lines lines, const std::vector<int>& segmentWidths) {
    FieldSpecs fields;
    for (const int width : segmentWidths) {
        fields.push_back(FieldSpec::text("p" + std::to_string(fields.size() + 1), width));
    }
    // Taken before the lines are moved into the function below, which leaves nothing to count.
    const std::size_t size = lines.size();
    // A line may have fewer segments than the form, as PL03 has one of two; the rest are empty.
    return {std::move(fields), size, [lines = std::move(lines)](std::size_t line, std::size_t segment) {
                return segment < lines[line].size() ? lines[line][segment] : Text();
            }};
}

}  // namespace

Period quarterEnding(int rocYear, int month) {
    if (rocYear < 1) return {};
    const Month last = Month::roc(rocYear, month);
    // Month 3 of year 112 gives 1 January to 31 March 2023, and month 2 would start in December
    // 111.
    return {(last - 2).firstDay(), last.lastDay()};
}

Path writeExchangeFile(DataRoot& root, const ExchangeRequest& request) {
    const WorkArea area = currentArea(root);
    const FileForm form = formOf(request.type);
    const Text code = organisationCode(settings(root));
    const std::string file = "npa/" + form.name + inFileName(code) + request.today.rocDigits() + "1100.TXT";

    // An exception anywhere below skips the commit.
    Transaction transaction(root);
    normaliseLandCodes(root, area);
    normaliseBuildingCodes(root, area);
    const RowSet lines =
        asTable(fileLines(root, IndexedRegister(root, area), request, code), form.segmentWidths);
    root.saveWorkTable(lineTable, lines);
    root.replaceFile(file, fixedWidthBytes(lines));
    transaction.commit();
    return root.pathOf(file);
}

}  // namespace vurevidi::periodic::exchange
