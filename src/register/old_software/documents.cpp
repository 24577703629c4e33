/*
 * Joins each software item with its title and turns the joined rows into vouchers, labels, a
 * directory, a custody card and accounting postings. The usual path is that joinedItems filters,
 * sortBy orders, lineOf or joinedRows shapes the rows, and savedReport stores them as the work
 * table before a layout gets them. The workbook is written from the same rows as its work table,
 * while the postings go to the accounting file and leave the work table alone. Reduction lines and
 * amortisedAtDisposal have to use the same years, or the monthly amounts and the book value of one
 * line would disagree.
 */
#include "register/old_software/documents.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "common/sheet/table_workbook.h"
#include "records/settings.h"

namespace vurevidi::old_software {
namespace {

constexpr auto workTable = "sql/軟體";
constexpr auto postingsFile = "電腦軟體.csv";
/// Where the account of software stands in the accounting system.
constexpr auto softwareAccount = "1421";
// The page key width sets both the cut in pageKeyOf and the column INX, so the two cannot drift
// apart. The quantity width is a minimum, not a limit.
constexpr std::size_t pageKeyWidth = 30, quantityWidth = 3;

struct Joined {
    SoftwareTitle title;
    SoftwareItem item;
};

/// The items that pass the test, each with its title.
template <class Test>
std::vector<Joined> joinedItems(DataRoot& root, Test test) {
    // Keyed by the trimmed number, so that padding does not part an item from its title. When two
    // titles share a number, try_emplace keeps the first.
    std::map<Text, SoftwareTitle> titles;
    for (const SoftwareTitle& title : softwareTitles(root)) titles.try_emplace(title.編號.trimmed(), title);
    std::vector<Joined> joined;
    for (const SoftwareItem& item : softwareItems(root)) {
        const auto title = titles.find(item.編號.trimmed());
        if (title != titles.end() && test(item)) joined.push_back({title->second, item});
    }
    return joined;
}

/// Sorts by the keys, then by title number and serial.
template <class Keys>
void sortBy(std::vector<Joined>& rows, Keys keys) {
    // The keys must come as a tuple, even a single one, because tuple_cat appends the tie-breakers
    // to it. Number and serial compare as text, which agrees with their numeric order while they
    // are zero-led to one width.
    std::ranges::stable_sort(rows, {}, [&](const Joined& row) {
        return std::tuple_cat(keys(row), std::tuple(row.item.編號.trimmed(), row.item.序.trimmed()));
    });
}

// A four-digit number and serial give 4 + 3 + 4 = 11 characters, as in 0001 - 0002, which is the
// width the printed lines give 號.
Text itemCode(const SoftwareItem& item) {
    return item.編號.trimmed() + " - " + item.序.trimmed();
}

/// A line of a document, with the fields that it shares with the item and its title, and the item's code.
template <class Line>
Line lineOf(const Joined& row) {
    Line line;
    copyByName(row.item, line);
    copyByName(row.title, line);
    // Set after both copies, so the code stands whatever they have put into the line.
    line.號 = itemCode(row.item);
    return line;
}

// The disposal date alone decides; an item with a reduction reason but no disposal date is still
// held.
bool isHeld(const SoftwareItem& item) {
    return item.減日.isEmpty();
}

/// The increase voucher, the labels and the additions of the accounting file leave out every disposed item,
/// even one that was started in the range.
auto heldAndStartedIn(DateRange range) {
    // The range is captured by value because the returned test outlives the parameter.
    return [range](const SoftwareItem& item) { return isHeld(item) && range.holds(item.啟用); };
}

Report savedReport(DataRoot& root, const std::string& layout, RowSet rows,
                   std::map<std::string, Value> variables) {
    // The table is saved first, since the next line moves the rows away.
    root.saveWorkTable(workTable, rows);
    return reportOf(root, layout, std::move(rows), std::move(variables));
}

/// A field of the joined row, renamed where both tables have it; a long text is a text of the work table.
FieldSpec joinedField(FieldSpec field, const char* suffix) {
    // Only 編號 gets the suffix; any other name that came to be in both tables would appear as two
    // columns of the same name.
    if (field.name == "編號") field.name += suffix;
    if (field.type == 'M') field = FieldSpec::text(field.name, 254);
    return field;
}

/// The title's fields, then the item's, then `extra`.
RowSet joinedRows(const std::vector<Joined>& rows,
                  std::vector<std::pair<FieldSpec, std::vector<Value>>> extra = {}) {
    // The columns are laid out here in the same order in which each line is filled below: title,
    // item, extra. A change to one order needs the same change to the other, or values land under
    // the wrong names.
    FieldSpecs fields;
    for (const FieldSpec& field : fieldsOf<SoftwareTitle>()) fields.push_back(joinedField(field, "_a"));
    for (const FieldSpec& field : fieldsOf<SoftwareItem>()) fields.push_back(joinedField(field, "_b"));
    for (const auto& [field, values] : extra) fields.push_back(field);
    std::vector<std::vector<Value>> values;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::vector<Value>& line = values.emplace_back();
        // Values are looked up by the record's own field names, not by the suffixed names of the
        // columns.
        for (const FieldSpec& field : fieldsOf<SoftwareTitle>())
            line.push_back(fieldValue(rows[row].title, field.name));
        for (const FieldSpec& field : fieldsOf<SoftwareItem>())
            line.push_back(fieldValue(rows[row].item, field.name));
        // Each extra column needs one value for every row, in the order of the rows, because it is
        // read by the row's index.
        for (const auto& [field, column] : extra) line.push_back(column[row]);
    }
    return RowSet(std::move(fields), std::move(values));
}

// The label is part of the key and counts towards its width, so a long name is cut at the end.
// With None every key is empty, and the directory falls back to the order of title number and
// serial.
Text pageKeyOf(const Joined& row, PageKey key) {
    switch (key) {
        case PageKey::None: return {};
        case PageKey::UsingUnit: return ("使用單位：" + row.item.使用單位.trimmed()).left(pageKeyWidth);
        case PageKey::User: return ("使用人：" + row.item.使用人.trimmed()).left(pageKeyWidth);
        case PageKey::Custodian: return ("保管人：" + row.item.保管人.trimmed()).left(pageKeyWidth);
        case PageKey::Name: return ("軟體名稱：" + row.title.名稱.trimmed()).left(pageKeyWidth);
    }
    // Reached only by a value outside the enum, which a cast from a number can produce; it acts
    // like None.
    return {};
}

// An item's own years win; 0 means that it has none yet.
int yearsOf(const SoftwareItem& item, int defaultYears) {
    return item.攤 != 0 ? item.攤 : defaultYears;
}

/// The summary of a posting: code, name, quantity in at least three places, and the reason of a reduction.
Text summaryOf(const SoftwareItem& item, const SoftwareTitle& title, bool disposal) {
    // A larger quantity is written whole.
    const std::string digits = std::to_string(item.數量);
    // Quantity 5 becomes two spaces and 5, while 1234 gets 3 - min(3, 4) = 0 spaces. Without the
    // min the unsigned subtraction would wrap round to a huge count.
    const Text quantity(std::string(quantityWidth - std::min(quantityWidth, digits.size()), ' ') + digits);
    const Text reason = disposal ? item.減損.trimmed() : Text();
    // The reason stands last, so it is the first part lost when the summary is too long.
    return (itemCode(item) + title.名稱.trimmed() + quantity + " 套 " + reason)
        .left(periodic::Posting::summaryWidth);
}

}  // namespace

Decimal amortisedAtDisposal(Date start, Date disposal, Decimal cost, int years) {
    // This comes to the disposal month less the start month less one. A start in January and a
    // disposal in April give 2 months, February and March.
    const int months = (Month(disposal) - 1) - (Month(start) + 1) + 1;
    const int life = std::max(years, 1) * 12;
    // Covers a disposal in the start month, in the month after it, or before the start.
    if (months <= 0) return {};
    if (months >= life) return cost;
    // With a cost of 1000 over 2 years, the month is 1000 / 24 rounded to 42, and 2 months give
    // 84. Rounding up can overshoot: a cost of 12 gives 1 a month, so 23 months would make 23, and
    // the min holds it at 12.
    return std::min(cost, divide(cost, life, 0, Rounding::HalfAwayFromZero) * months);
}

RowSet directoryRows(DataRoot& root, const DirectoryRequest& request) {
    std::vector<Joined> rows = joinedItems(root, [&](const SoftwareItem& item) {
        return request.started.holds(item.啟用) && !(request.withoutReduced && !item.減損.isBlank());
    });
    sortBy(rows, [&](const Joined& row) { return std::tuple(pageKeyOf(row, request.pageKey)); });
    std::vector<Value> keys;
    // Built after the sort, so that each key stands at the index of its own row.
    for (const Joined& row : rows) keys.emplace_back(pageKeyOf(row, request.pageKey));
    return joinedRows(rows, {{FieldSpec::text("INX", pageKeyWidth), std::move(keys)}});
}

Report directoryReport(DataRoot& root, const DirectoryRequest& request, bool sealed) {
    return savedReport(root, "軟體_目錄", directoryRows(root, request), {{"印", int(sealed)}});
}

void writeDirectoryWorkbook(DataRoot& root, const DirectoryRequest& request) {
    const RowSet rows = directoryRows(root, request);
    root.saveWorkTable(workTable, rows);
    root.replaceFile("軟體目錄.xls", tableWorkbookBytes(rows));
}

Fields IncreaseLine::fields() const {
    return {FIELD(啟用),     FIELD(號, 11),   FIELD(名稱, 50),     FIELD(功能, 50),     FIELD(來源, 16),
            FIELD(數量, 6),  FIELD(總價, 15), FIELD(使用單位, 16), FIELD(保管單位, 14), FIELD(使用人, 16),
            FIELD(會計, 20), FIELD(新號, 12), FIELD(傳票, 20),     FIELD(補助, 60),     FIELD(攤, 2)};
}

std::vector<IncreaseLine> increaseLines(DataRoot& root, DateRange started) {
    std::vector<Joined> rows = joinedItems(root, heldAndStartedIn(started));
    sortBy(rows, [](const Joined& row) {
        const SoftwareItem& item = row.item;
        // The voucher's word and number take part in the order as separate keys; they are joined
        // only for printing.
        return std::tuple(item.使用單位, item.使用人, item.新號, item.傳字, item.傳號);
    });
    std::vector<IncreaseLine> lines;
    for (const Joined& row : rows) {
        IncreaseLine& line = lines.emplace_back(lineOf<IncreaseLine>(row));
        line.傳票 = row.item.傳字.trimmed() + row.item.傳號.trimmed();
    }
    return lines;
}

Report increaseVoucher(DataRoot& root, DateRange started, bool headSeal) {
    return savedReport(root, headSeal ? "無_增加單a" : "無_增加單", increaseLines(root, started),
                       {{"印", int(headSeal)}});
}

Fields ReductionLine::fields() const {
    return {FIELD(啟用),     FIELD(號, 11),   FIELD(名稱, 50),     FIELD(功能, 50), FIELD(來源, 16),
            FIELD(數量, 6),  FIELD(總價, 15), FIELD(使用單位, 16), FIELD(減損, 16), FIELD(減日),
            FIELD(總月, 6),  FIELD(攤, 2),    FIELD(源, 20),       FIELD(帳, 15),   FIELD(舊月, 5),
            FIELD(折月, 15), FIELD(折末, 15)};
}

std::vector<ReductionLine> reductionLines(DataRoot& root, DateRange disposed, int defaultYears) {
    // The test for an empty disposal date is needed beside the range, because a range without a
    // first date has no lower limit and would let held items in.
    std::vector<Joined> rows = joinedItems(
        root, [&](const SoftwareItem& item) { return !item.減日.isEmpty() && disposed.holds(item.減日); });
    sortBy(rows, [](const Joined& row) { return std::tuple(row.item.使用單位); });
    std::vector<ReductionLine> lines;
    for (const Joined& row : rows) {
        const SoftwareItem& item = row.item;
        // The floor of 1 keeps the division below from a life of 0 months. amortisedAtDisposal
        // applies the same floor, so both work with the same life.
        const int years = std::max(yearsOf(item, defaultYears), 1);
        ReductionLine& line = lines.emplace_back(lineOf<ReductionLine>(row));
        line.總月 = years * 12;
        line.折月 = divide(item.總價, line.總月, 0, Rounding::HalfAwayFromZero);
        // For 1000 over 24 months the month is 42, and the last one is 1000 - 42 * 23 = 34, so
        // that the life adds up to the cost.
        line.折末 = item.總價 - line.折月 * (line.總月 - 1);
        // One more than the months amortised, since it also counts the step into the disposal
        // month: January to April is 3 here and 2 in amortisedAtDisposal.
        line.舊月 = Month(item.減日) - Month(item.啟用);
        // In the same example the book value is 1000 - 84 = 916.
        line.帳 = item.總價 - amortisedAtDisposal(item.啟用, item.減日, item.總價, years);
    }
    return lines;
}

Report reductionVoucher(DataRoot& root, DateRange disposed, bool sealed) {
    // Settling the years may write to the settings, so building this voucher is not a pure read.
    return savedReport(root, "無_減損單", reductionLines(root, disposed, settleDefaultYears(root)),
                       {{"印", int(sealed)}});
}

Fields ItemLabel::fields() const {
    return {FIELD(啟用),       FIELD(號, 11),   FIELD(名稱, 50),     FIELD(版本, 20),     FIELD(來單, 30),
            FIELD(別, 8),      FIELD(總價, 15), FIELD(保管單位, 14), FIELD(使用單位, 16), FIELD(保管人, 16),
            FIELD(使用人, 16), FIELD(補助, 60), FIELD(攤, 2)};
}

std::vector<ItemLabel> itemLabels(DataRoot& root, DateRange started) {
    std::vector<Joined> rows = joinedItems(root, heldAndStartedIn(started));
    sortBy(rows, [](const Joined& row) { return std::tuple(row.item.使用單位, row.item.使用人); });
    std::vector<ItemLabel> labels;
    for (const Joined& row : rows) labels.push_back(lineOf<ItemLabel>(row));
    return labels;
}

Report labelSheets(DataRoot& root, DateRange started, bool barCodes, bool sealed) {
    return savedReport(root, barCodes ? "無_標碼" : "無_標", itemLabels(root, started),
                       {{"印", int(sealed)}});
}

Report custodyCard(DataRoot& root, const Text& title, const Text& serial, const CardSigners& signers,
                   bool sealed) {
    // Both parts are needed to find one item, because serials start again under each title.
    const std::vector<Joined> rows = joinedItems(root, [&](const SoftwareItem& item) {
        return item.編號.trimmedEquals(title) && item.序.trimmedEquals(serial);
    });
    return savedReport(root, "軟體", joinedRows(rows),
                       {{"單", signers.unit}, {"人", signers.clerk}, {"印", int(sealed)}});
}

std::vector<periodic::Posting> itemPostings(DataRoot& root, DateRange range) {
    // Held items and disposed items exclude each other, so an item started and disposed of within
    // the range is posted once, as a disposal.
    std::vector<Joined> added = joinedItems(root, heldAndStartedIn(range));
    std::vector<Joined> disposed =
        joinedItems(root, [&](const SoftwareItem& item) { return !isHeld(item) && range.holds(item.減日); });
    for (std::vector<Joined>* rows : {&added, &disposed})
        sortBy(*rows, [](const Joined& row) { return std::tuple(row.item.使用單位); });

    std::vector<periodic::Posting> postings;
    const auto post = [&](const Joined& row, bool disposal) {
        const SoftwareItem& item = row.item;
        // The number is taken from the size before the push, and both loops share the vector, so
        // disposals continue the count of the additions. A disposal credits the full cost, not the
        // book value, and only an addition carries the subsidy in 項目.
        postings.push_back({.序 = std::ssize(postings) + 1,
                            .編號 = softwareAccount,
                            .摘要 = summaryOf(item, row.title, disposal),
                            .單位 = item.使用單位,
                            .借 = disposal ? Decimal() : item.總價,
                            .貸 = disposal ? item.總價 : Decimal(),
                            .項目 = disposal ? Text() : item.補助});
    };
    for (const Joined& row : added) post(row, false);
    for (const Joined& row : disposed) post(row, true);
    return postings;
}

void writeItemPostings(DataRoot& root, const Path& folder, DateRange range) {
    periodic::writeAccountingFile(root, folder, itemPostings(root, range), postingsFile);
}

int settleDefaultYears(DataRoot& root) {
    // A value other than 0 is left alone, so a default that the unit has chosen survives and later
    // calls write nothing.
    if (settings(root).攤 == 0) updateSettings(root, [](Settings& unit) { unit.攤 = 2; });
    return settings(root).攤;
}

}  // namespace vurevidi::old_software
