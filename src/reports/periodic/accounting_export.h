#pragma once

#include <vector>

#include "records/accounting_file.h"
#include "reports/periodic/change_list.h"

/// The files that carry property postings into the accounting system.
namespace vurevidi::periodic {

/// A posting for each row of the list.
std::vector<Posting> postingsOf(const ChangeRows& list);

}  // namespace vurevidi::periodic
