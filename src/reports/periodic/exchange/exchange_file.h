#pragma once

#include "common/table/data_root.h"
#include "reports/periodic/look_ups.h"

/// The exchange files for the national property authority (國有公用財產交換媒體檔案).
namespace vurevidi::periodic::exchange {

/// Land, buildings, a quarter's category totals, and a year's category balances.
enum class FileType { PL = 1, PH, PA, PB };

/// The two registers show all that is held, whenever it came.
constexpr bool hasPeriod(FileType type) {
    return type == FileType::PA || type == FileType::PB;
}

struct ExchangeRequest {
    FileType type = FileType::PL;
    /// The day of writing, which is part of the file's name.
    Date today;
    /// The year and the month that the lines name need not agree with the period.
    Period period;
    int rocYear = 0;
    Text month;
};

/// The quarter that ends with this month; no dates without a year.
Period quarterEnding(int rocYear, int month);

/// Writes the current work area's file into npa\, after normalising the stored codes, and returns its path.
Path writeExchangeFile(DataRoot& root, const ExchangeRequest& request);

}  // namespace vurevidi::periodic::exchange
