/*
 * Turns the rows of an increase/decrease list into upload records, saves these as a work table and
 * writes them to a text file. Every record starts as a copy of one head, which holds what is the
 * same for the whole file. The item and its figures are then added according to the period kind
 * and the work area. `defaultReason` has to come last, because it reads the count and the reason
 * that the figure functions have set.
 */
#include "reports/periodic/list_upload.h"

#include <string>
#include <utility>
#include <vector>

#include "records/file_names.h"
#include "records/property_number.h"
#include "records/settings.h"
#include "records/upload_file.h"

namespace vurevidi::periodic {
namespace {

constexpr int numberWidth = 22;

/// The areas have six decimals, written without a point.
constexpr int areaScale = 1'000'000;

// Leaves out a9, a12, a16 and a20, which only `addMonthFigures` fills.
const std::vector<std::string> preciousQuarterFields{"a1",  "a2",  "a3",  "a4",  "a5",  "a6",  "a7", "a8",
                                                     "a10", "a11", "a13", "a14", "a19", "a15", "a18"};

void nameItem(UploadRecord& record, const ChangeRow& row) {
    constexpr std::size_t headingLength = lengthOf(Level::Subclass);
    // The padding keeps the hyphen at the same place even when the number is shorter than a
    // subclass.
    record.a5 = row.編號.paddedRight(headingLength) + "-" +
                row.編號.mid(headingLength, lengthOf(Level::Item) - headingLength);
    record.a6 = row.品名;
    record.a7 = row.單位;
}

void addMonthFigures(UploadRecord& record, const ChangeRow& row) {
    // The unit price in whole 元: a total of 5 for 2 pieces gives 2.5 and so 3. A count of zero
    // gives 0 instead of a division by zero.
    record.a8 = uploadFigure(row.數量 > 0 ? divide(row.總價, row.數量, 0, Rounding::HalfAwayFromZero) : 0);
    record.a9 = row.購日.rocDigits();
    // All four start at zero, so that each case below sets only the figures that apply to it.
    record.a10 = record.a11 = record.a13 = record.a14 = uploadFigure(0);
    // The cases exclude each other, and the first that fits wins. A row with an 增日 reports its 增值
    // and no count; a row with neither 減因 nor 減損 reports its count and total as an addition; what
    // remains is a reduction.
    if (!row.增日.isEmpty()) {
        record.a11 = uploadFigure(row.增值.abs());
    } else if (row.減因.isBlank() && row.減損.isBlank()) {
        record.a10 = uploadFigure(row.數量);
        record.a11 = uploadFigure(row.總價.abs());
    } else {
        record.a13 = uploadFigure(row.減數);
        record.a14 = uploadFigure(row.減值.abs());
    }
    record.a12 = Text::zeroLed(row.年限, 2);
    record.a15 = row.減因;
    record.a16 = row.減核;
    // An area of 12.5 is passed on as 12500000.
    record.a19 = uploadDigits(row.增面 * areaScale);
    record.a20 = uploadDigits(row.減面.abs() * areaScale);
}

void addPreciousQuarterFigures(UploadRecord& record, const ChangeRow& row) {
    // The two values are added before the sign is dropped, so a negative 增值 lowers the total.
    const Text valueAdded = uploadFigure((row.總價 + row.增值).abs());
    const Text valueRemoved = uploadFigure(row.減值.abs());
    record.a8 = record.a10 = record.a11 = record.a13 = record.a14 = record.a19 = uploadFigure(0);
    // Land reports values only, in a11 and a19, and its counts stay zero. Other property has
    // counts in a8 and a13 and values in a10 and a14.
    if (isLand(row.編號)) {
        record.a11 = valueAdded;
        record.a19 = valueRemoved;
    } else {
        record.a8 = uploadFigure(Decimal(row.數量).abs());
        record.a10 = valueAdded;
        record.a13 = uploadFigure(Decimal(row.減數).abs());
        record.a14 = valueRemoved;
    }
    // Joined without a blank between them. When both are blank the field stays blank, and
    // `defaultReason` can still fill it.
    record.a15 = row.減因.trimmed() + row.註.trimmed();
}

/// What leaves without a named kind of reduction counts as scrapped.
void defaultReason(UploadRecord& record) {
    if (record.a13.number() > 0 && (record.a15.isBlank() || record.a15.beginsWith("*"))) record.a15 = "報廢";
}

}  // namespace

Path uploadList(DataRoot& root, const ChangeRows& list, const UploadRequest& request) {
    const Settings unit = settings(root);
    const WorkArea area = areaOf(unit);
    // Both checks come before anything is built or saved, so a refused request leaves the stored
    // work table as it was.
    if (area == WorkArea::NonConsumables) throw Error("非消耗品不產生上傳檔案。");
    if (request.start.isEmpty()) throw Error("請先輸入開始日，上傳檔案須註明年月。");
    const bool isPreciousQuarter = area == WorkArea::Precious && request.kind == PeriodKind::Quarter;

    const UploadRecord head{Text::zeroLed(request.start.rocYear(), 3),
                            Text::zeroLed(request.start.month(), 2), unit.上傳代號.trimmed(),
                            request.dataKind};
    std::vector<UploadRecord> records;
    for (const ChangeRow& row : list) {
        UploadRecord& record = records.emplace_back(head);
        if (row.isPlaceholder()) {
            // A placeholder row keeps the head and gets 22 zeros as its number. It has no
            // authority, name or figures.
            record.a5 = Text::zeroLed(0, numberWidth);
            continue;
        }
        nameItem(record, row);
        record.a18 = request.authority;
        if (request.kind == PeriodKind::Month) addMonthFigures(record, row);
        if (isPreciousQuarter) addPreciousQuarterFigures(record, row);
        defaultReason(record);
    }

    const RowSet rows(std::move(records));
    // The table keeps every field, even when the file below takes only a selection of them.
    root.saveWorkTable(uploadRecordTable, rows);
    const Text name = (area == WorkArea::Precious ? "SH" : "AS") + head.a2 + inFileName(head.a3) + ".TXT";
    return writeUploadFile(root, unit.上傳, name,
                           isPreciousQuarter ? rows.select(preciousQuarterFields) : rows);
}

}  // namespace vurevidi::periodic
