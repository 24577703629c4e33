#pragma once

#include "common/table/data_root.h"
#include "reports/periodic/change_list.h"
#include "reports/periodic/headings.h"

/// The upload file of an increase/decrease list at cost. The month end of the school fund writes its own,
/// from book values.
namespace vurevidi::periodic {

struct UploadRequest {
    /// Gives the year and the month.
    Date start;
    /// A month's records have all their figures, and so have a quarter's of the precious property. Any other
    /// record only names its item.
    PeriodKind kind = PeriodKind::None;
    /// The letters of the data kind and of the upper authority.
    Text dataKind, authority;
};

/// Writes a record for each row into the export folder, and returns the file's path. The non-consumables have
/// no upload file: asking for it is an `Error`, and so is a request without a start.
Path uploadList(DataRoot& root, const ChangeRows& list, const UploadRequest& request);

}  // namespace vurevidi::periodic
