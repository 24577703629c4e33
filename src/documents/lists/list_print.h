#pragma once

#include <optional>

#include "common/report/report.h"
#include "documents/lists/list_request.h"

namespace vurevidi::documents {

struct ListPrint {
    /// The work table sql\明細, which the workbook is written from.
    RowSet details;
    /// Nothing when no kind is chosen, and for a list that goes to a file.
    std::optional<Report> report;
};

/// The print step of the list screen: selects the holdings, saves sql\明細 and sets the list or the labels.
ListPrint listPrint(const Movables& movables, const ListRequest& request);

/// Writes the details with the acquisition date as ROC text and the whole years in use.
void writeListWorkbook(Files& files, const Path& file, const RowSet& details, Date today);

}  // namespace vurevidi::documents
