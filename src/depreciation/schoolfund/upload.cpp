/*
 * Collects printed change lists in a staging table and writes the list of one option as an upload
 * file. `stageList` replaces the rows of its own option, so lists of different options wait side
 * by side until `uploadList` picks one by its number. Each change then becomes a record through
 * `recordOf`, on top of fields that are the same for the whole file.
 */
#include "depreciation/schoolfund/upload.h"

#include "common/table/table.h"
#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/settings.h"
#include "records/upload_file.h"

namespace vurevidi::schoolfund {
namespace {

using periodic::uploadDigits;
using periodic::uploadFigure;
using periodic::UploadRecord;

/// "3140101-03"
Text dashedNumber(const Text& number) {
    const std::size_t subclass = lengthOf(Level::Subclass);
    const Text item = number.mid(subclass);
    // A number that ends with its subclass gets no hyphen.
    return number.left(subclass) + (item.isBlank() ? Text() : "-" + item);
}

/// `record` holds what all records of the file share.
UploadRecord recordOf(const Change& change, UploadRecord record) {
    static const Text depreciation = "折舊";
    // The authority takes the area of land in hundredths, and any other in millionths.
    const int areaScale = isLand(change.編號) ? 100 : 1'000'000;
    record.a5 = dashedNumber(change.編號);
    record.a6 = change.品名;
    record.a7 = change.單位;
    record.a8 = uploadFigure(change.單價);
    record.a9 = change.新日.rocDigits();
    record.a10 = uploadFigure(change.數量);
    record.a11 = uploadFigure(change.總價.abs());
    record.a12 = Text::zeroLed(change.年限, 2);
    record.a13 = uploadFigure(change.減數);
    record.a14 = uploadFigure(change.減值.abs());
    record.a15 = change.減因.trimmed() + change.減損.trimmed();
    record.a16 = change.減核;
    record.a19 = uploadDigits(change.增面 * areaScale);
    record.a20 = uploadDigits(change.減面.abs() * areaScale);
    // Must follow the general assignments, as it overwrites some of them. An item with 折舊 in its
    // name reports no quantities, areas or total price, and 折舊 as the reason, but keeps the
    // reduced value in `a14`.
    if (change.品名.contains(depreciation)) {
        record.a10 = record.a11 = record.a13 = record.a19 = record.a20 = uploadDigits(0);
        record.a12 = "00";
        record.a15 = depreciation;
    }
    return record;
}

}  // namespace

void clearStagedLists(DataRoot& root) {
    root.saveWorkTable(stagingTable, std::vector<StagedChange>());
}

void stageList(DataRoot& root, int option, const ChangeList& list) {
    // Dropping the option's earlier rows first means that printing a list twice does not stage it
    // twice.
    std::vector<StagedChange> staged = where(root.open<StagedChange>(stagingTable).rows(),
                                             [&](const StagedChange& row) { return row.區 != option; });
    for (const Change& change : list) staged.push_back({change, option});
    root.saveWorkTable(stagingTable, std::move(staged));
}

std::optional<Path> uploadList(DataRoot& root, const StagedList& list, const Text& authority) {
    const std::vector<StagedChange> changes =
        where(root.open<StagedChange>(stagingTable).rows(),
              [&](const StagedChange& row) { return row.區 == list.option; });
    const Settings unit = settings(root);
    const UploadRecord shared{.a1 = Text::zeroLed(list.month.year.toInt(), 3),
                              .a2 = Text::zeroLed(list.month.month, 2),
                              .a3 = unit.上傳代號,
                              .a4 = list.fund == Fund::SchoolFund ? "C" : "B",
                              .a18 = authority};
    std::vector<UploadRecord> records;
    for (const StagedChange& change : changes) {
        // Markers give no record, yet they remain in `changes` and so in the change list table
        // saved below.
        if (!change.isMarker()) records.push_back(recordOf(change, shared));
    }

    // The file is named for its fund by 校務, 代管 or 公務.
    const Text kindWord = Text(fundName(list.fund)).characters(0, 2);
    const Text name = "AS" + shared.a2 + unit.上傳代號.trimmed() + "_" + kindWord + ".TXT";
    const Path file = periodic::writeUploadFile(root, unit.上傳, name, RowSet::over(records));
    root.saveWorkTable(changeListTable, RowSet::over(changes));
    root.saveWorkTable(periodic::uploadRecordTable, RowSet::over(records));
    // The file is written even without records; the empty result tells the caller that it holds
    // none.
    return records.empty() ? std::nullopt : std::optional(file);
}

}  // namespace vurevidi::schoolfund
