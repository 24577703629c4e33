#pragma once

#include "common/report/expression.h"

namespace vurevidi::paper {

Expression constant(Value value);

/// What a name means: the first of the layout's definition, a line's field, a row's field, a variable and a
/// counter. `record.field`, `row.field` and `var.name` say where to look. Throws `Error` when there is none.
Expression lookUp(const std::string& name, const Scope& scope);

}  // namespace vurevidi::paper
