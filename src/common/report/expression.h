#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/report/allowance.h"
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

/// The layout's own named formulas. Each is compiled once for each reach of names and then shared, so that
/// definitions built on definitions cost no more than their text.
struct Definitions {
    using Key = std::pair<std::string, bool>;

    std::map<std::string, std::string> written;
    /// By name and by whether the fields of a card's lines are in reach.
    std::map<Key, Expression> compiled;
    /// Those being compiled now, which a definition may not reach again.
    std::set<Key> compiling;
    /// How deep the formulas being read are nested, over all definitions, so that the stack holds.
    int depth = 0;
};

/// The names that a layout's formulas may use.
struct Scope {
    const Source* source;
    std::shared_ptr<Definitions> definitions;
    /// Names that read as blank when the report lacks them.
    Strings optional;
    /// Whether the fields of a card's lines are in reach.
    bool seesLines = false;
    /// The definition being compiled: inside it, its own name means what the report supplies.
    std::string defining;
    /// Shared by all formulas of the layout.
    std::shared_ptr<Allowance> allowance = std::make_shared<Allowance>();

    Scope withLines() const {
        Scope lines = *this;
        lines.seesLines = true;
        return lines;
    }
};

/// One more level of parentheses, calls, signs or definitions within one another, for as long as it lives.
/// Throws `Error` beyond `deepest` levels.
class Nesting {
public:
    static constexpr int deepest = 100;

    explicit Nesting(const Scope& scope);
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    int& depth_;
};

/// Throws `Error` on a fault of notation and on a name that the scope lacks. Its value, once asked for, is an
/// evaluation of its own within the layout's allowance.
Expression compile(std::string_view formula, const Scope& scope);
/// Formulas separated by commas.
Expressions compileList(std::string_view formulas, const Scope& scope);
/// A blank formula gives the condition that always holds.
Expression compileCondition(std::string_view formula, const Scope& scope);

}  // namespace vurevidi::paper
