#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/report/notation.h"
#include "common/report/source.h"

namespace vurevidi::paper {

enum class Type { Text, Number, Date };

/// A formula of a layout, bound to the fields and variables of one report.
struct Expression {
    Type type = Type::Text;
    std::function<Value(const Place&)> valueAt;

    /// Neither blank nor zero. An absent condition always holds.
    bool holdsAt(const Place& place) const { return !valueAt || !valueAt(place).isBlank(); }
};

using Expressions = std::vector<Expression>;

/// The names that a layout's formulas may use.
struct Scope {
    const Source* source;
    /// The layout's own named formulas.
    std::map<std::string, std::string> definitions;
    /// Names that read as blank when the report lacks them.
    Strings optional;
    /// Whether the fields of a card's lines are in reach.
    bool seesLines = false;

    Scope withLines() const { return {source, definitions, optional, true}; }
};

/// Throws `Error` on a fault of notation and on a name that the scope lacks.
Expression compile(std::string_view formula, const Scope& scope);
/// Formulas separated by commas.
Expressions compileList(std::string_view formulas, const Scope& scope);
/// A blank formula gives the condition that always holds.
Expression compileCondition(std::string_view formula, const Scope& scope);

}  // namespace vurevidi::paper
