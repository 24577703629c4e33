#pragma once

#include "documents/lists/list_request.h"

/// The rows of the lists and labels. Each function keeps to the request's dates and row restriction.
namespace vurevidi::documents {

/// The holdings within the price bounds, in the order of the paging and under their printed numbers.
DetailRows selectHoldings(const Movables& movables, const ListRequest& request);

/// The software of the old intangible scheme that cost something, reduced or not.
DetailRows softwareRows(DataRoot& root, const ListRequest& request);
/// Only that with a funding source.
DetailRows subsidisedSoftwareRows(DataRoot& root, const ListRequest& request);

/// The ledger lines that added to the value of real property, each under its funding source.
DetailRows realPropertyRows(const Movables& movables, const ListRequest& request);

void appendRows(DetailRows& rows, DetailRows more);

/// In whole 元; 0 when there are no units.
Decimal perUnit(Decimal amount, std::int64_t units);

}  // namespace vurevidi::documents
