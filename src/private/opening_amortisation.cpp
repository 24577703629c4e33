/*
 * Derives the opening figures from the carried worksheet rows, once as statement lines and once as
 * accounting entries, and writes the entries to a file. Both forms go through carriedLine over the
 * same table of kinds, so their accumulated depreciation agrees.
 */
#include "common/sheet/text_file.h"
#include "depreciation/worksheet/chosen_month.h"
#include "private/month_statements.h"

namespace vurevidi::private_school {
namespace {

using depreciation::Category;

struct OpeningKind {
    worksheet::OpeningKind kind;
    /// The account of its accumulated depreciation; blank for what is never depreciated.
    const char* account;
};

// The order here is the order of the printed lines and of the entries. A blank account has two
// effects: carriedLine sets the accumulated depreciation to 0, and openingEntries passes over the
// kind.
constexpr OpeningKind openingKinds[] = {
    {{"土地", Category::Land}, ""},
    {{"土地改良物", Category::LandImprovements}, "1329"},
    {{"房屋建築及設備", depreciation::allBuildings}, "1339"},
    {{"機械及設備", depreciation::allMachinery}, "1349"},
    {{"圖書及博物", Category::Books}, ""},
    {{"其他設備", {depreciation::allTransport, Category::Class504, Category::OtherMiscellaneous}}, "1369"},
};

/// What was carried into the period; its additions and decreases are not yet in the books.
worksheet::OpeningLine carriedLine(const worksheet::Rows& rows, const OpeningKind& kind) {
    worksheet::OpeningLine line =
        worksheet::openingLine(rows, kind.kind, [](const worksheet::Row& row) { return row.isCarried(); });
    if (!*kind.account) line.累 = 0;
    return line;
}

}  // namespace

std::vector<worksheet::OpeningLine> openingAmortisation(const worksheet::Rows& rows) {
    std::vector<worksheet::OpeningLine> lines;
    for (const OpeningKind& kind : openingKinds) lines.push_back(carriedLine(rows, kind));
    return lines;
}

std::vector<OpeningEntry> openingEntries(const worksheet::Rows& rows, Date from) {
    std::vector<OpeningEntry> entries;
    const Text summary = "截至" + from.rocText() + "累計折舊";
    Decimal writtenOff;
    for (const OpeningKind& kind : openingKinds) {
        if (!*kind.account) continue;
        const Decimal accumulated = carriedLine(rows, kind).累;
        entries.push_back({.編號 = kind.account, .摘要 = summary, .貸 = accumulated});
        writtenOff += accumulated;
    }
    // The debit is the sum of the credits above, so the entries balance: credits of 100, 200, 300
    // and 400 give a debit of 1000. It is added even when the sum is 0.
    entries.push_back({.編號 = "3210", .摘要 = "開始直線法折舊沖銷固定資產累計折舊", .借 = writtenOff});
    // Numbered once the list is complete: the four credits get 1 to 4 and the debit 5.
    for (std::size_t line = 0; line < entries.size(); ++line) entries[line].序 = std::int64_t(line) + 1;
    return entries;
}

Path writeOpeningEntries(DataRoot& root, const Text& folder, const std::vector<OpeningEntry>& entries) {
    const std::string written = folder.trimmed().utf8();
    const Path place = root.pathOf(written);
    // A blank folder is refused on its own account, even if the path made from it is an existing
    // folder.
    if (written.empty() || !root.files().isFolder(place)) {
        throw Error("找不到資料夾「" + written + "」，請重新指定路徑。");
    }
    const Path file = root.files().resolve(place, std::string(openingFileName));
    try {
        root.files().replace(file, csvBytes(RowSet::over(entries)));
    } catch (const Error&) {
        // Replaces the error of the write with one that names the folder as it was given.
        // Exceptions of other types pass through.
        throw Error("資料夾「" + written + "」無法寫入，請重新指定路徑。");
    }
    return file;
}

}  // namespace vurevidi::private_school
