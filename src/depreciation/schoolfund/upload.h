#pragma once

#include <optional>

#include "common/table/data_root.h"
#include "depreciation/schoolfund/change_list.h"
#include "depreciation/worksheet/chosen_month.h"

/// The way from a printed increase/decrease list to the upload file. The staging table keeps each option's
/// last list since the last month end.
namespace vurevidi::schoolfund {

struct StagedChange : Change {
    /// The number of the report option.
    int 區 = 0;

    Fields fields() const { return fieldsWith(FIELD(區, 1)); }
};

inline constexpr std::string_view stagingTable = "sql/上傳";

void clearStagedLists(DataRoot& root);
/// Replaces the option's rows.
void stageList(DataRoot& root, int option, const ChangeList& list);

/// A list that was printed, and the month that it is for.
struct StagedList {
    int option = 0;
    Fund fund = Fund::SchoolFund;
    worksheet::ChosenMonth month;
};

/// Writes the list into the export folder, and returns the file. A list without changes gives an empty file
/// and no result. `authority` is the letter of the upper authority.
std::optional<Path> uploadList(DataRoot& root, const StagedList& list, const Text& authority);

}  // namespace vurevidi::schoolfund
