#pragma once

#include <cstdint>
#include <vector>

#include "common/table/data_root.h"

/// The files that carry property postings into the accounting system.
namespace vurevidi::periodic {

/// One line of 私校會計.csv.
struct Posting {
    static constexpr int summaryWidth = 120;

    /// The line's position, from 1.
    std::int64_t 序 = 0;
    /// The account code; the account's name stays blank.
    Text 編號, 科目;
    /// The summary and the using unit.
    Text 摘要, 單位;
    /// Debit and credit.
    Decimal 借, 貸;
    /// The funding source.
    Text 項目;

    Fields fields() const {
        return {FIELD(序, 10),   FIELD(編號, 4), FIELD(科目, 1), FIELD(摘要, summaryWidth),
                FIELD(單位, 16), FIELD(借, 15),  FIELD(貸, 15),  FIELD(項目, 60)};
    }
};

/// The private school's file.
inline constexpr const char* propertyPostingsFile = "私校會計.csv";

/// Writes the postings as `fileName` in the folder, replacing a file of that name. A folder that is missing
/// or cannot be written is an `Error`.
void writeAccountingFile(DataRoot& root, const Path& folder, const std::vector<Posting>& postings,
                         const char* fileName = propertyPostingsFile);

}  // namespace vurevidi::periodic
