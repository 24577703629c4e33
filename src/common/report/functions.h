#pragma once

#include "common/report/expression.h"

namespace vurevidi::paper {

/// An operator or a function of the layouts applied to its arguments. Throws `Error` when there is none of
/// that name for so many arguments. Its value is charged to the scope's allowance.
Expression call(const std::string& name, const Expressions& arguments, const Scope& scope);

/// Whether a function reads its argument at every entry of a group.
bool addsUpEntries(const std::string& name);

}  // namespace vurevidi::paper
