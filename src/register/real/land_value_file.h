#pragma once

#include <vector>

#include "common/table/files.h"
#include "records/stored_table.h"

/// The files in which the land office announces new land values.
namespace vurevidi::real {

/// One line of such a file, and what the import made of it (table 公告地價匯入記錄).
struct LandValueLine {
    /// The start of a text file's line.
    Text temp;
    /// The parcel: county, town, section, parent number and sub-number.
    Text a02a, a03a, a04a, a05本, a05子;
    /// The new value per square metre.
    Decimal 調整金額;
    /// The line changed nothing, and the fields below are blank.
    bool 異常 = false;

    Text 編號, 序;
    /// The parcel's value per square metre, its area and its balance before the import.
    Decimal 前次單價, 前次面積, 前次金額;
    /// The amount and the date of the ledger line that was added.
    Decimal 計算值;
    Date 日期;

    Fields fields() const;
};

inline constexpr StoredTable<LandValueLine> landValueLog{"dbf/公告地價匯入記錄"};

enum class LandValueFormat { Text, Workbook };

/// The lines of a file, in its order. One whose value is blank, no number, negative or more than a parcel can
/// hold comes marked `異常`. Throws `Error` when the file is missing, damaged or of the other format.
std::vector<LandValueLine> readLandValues(Files& files, const Path& file, LandValueFormat format);

}  // namespace vurevidi::real
