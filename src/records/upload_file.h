#pragma once

#include <string>

#include "common/table/data_root.h"
#include "common/table/row_set.h"

/// The upload file: a month's increases and decreases, as fixed-width text for the national property
/// authority.
namespace vurevidi::periodic {

/// One line of the file. The figures are made by `uploadFigure` and `uploadDigits`.
struct UploadRecord {
    /// ROC year in three digits, month in two, the unit's upload code, and the letter of the data kind.
    Text a1, a2, a3, a4;
    /// Property number, item name, unit of count and unit price.
    Text a5, a6, a7, a8;
    /// The acquisition date as yyymmdd; quantity and value increased; the service life in two digits.
    Text a9, a10, a11, a12;
    /// Quantity and value decreased, the reason, and the approval number.
    Text a13, a14, a15, a16;
    /// Always blank.
    Text a17;
    /// The letter of the upper authority, and the areas increased and decreased.
    Text a18, a19, a20;

    Fields fields() const;
};

/// The work table that keeps the records of the last file.
inline constexpr std::string_view uploadRecordTable = "sql/as";

/// Rounded to a whole number and filled with zeros to 19 characters.
Text uploadDigits(Decimal number);
/// A quantity or an amount: rounded to a whole number, in 13 characters, and then six zeros for its decimals.
Text uploadFigure(Decimal number);

/// Writes the records, or some of their fields (`RowSet::select`), and returns the file's path. `folder` is
/// the export folder and `name` holds the upload code, both as the clerk entered them. A name that could lead
/// out of the folder, and a folder that is missing or cannot be written, are an `Error`.
Path writeUploadFile(DataRoot& root, const Text& folder, const Text& name, const RowSet& records);

}  // namespace vurevidi::periodic
