#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/report/expression.h"

namespace vurevidi::paper {

/// A text with formulas in braces: "{數量} {單位}", "{單價 * 數量:n2}".
class Phrase {
public:
    Phrase() = default;
    Phrase(std::string_view written, const Scope& scope);

    /// In UTF-8. Throws `Error` when it would be longer than a cell may hold.
    std::string textAt(const Place& place) const;
    bool isFixed() const { return slots_.empty(); }
    /// Whether its text is one line whatever the values, as it is of figures and dates in their formats.
    bool isOneLine() const { return isOneLine_; }
    /// Holds values of this type, and no words beside them.
    bool holdsOnly(Type type) const;

    /// The phrase that adds up the figures of a written one over a group. Each is added as it is printed,
    /// so that the reader's own sum of a column is its total.
    static std::string totalOf(std::string_view written, const Scope& scope);

private:
    struct Slot {
        std::string textBefore, formula, formatName;
        Expression expression;
        std::function<std::string(const Value&)> format;
    };

    std::vector<Slot> slots_;
    std::string ending_;
    bool isOneLine_ = false;
    std::shared_ptr<Allowance> allowance_;
};

}  // namespace vurevidi::paper
