/*
 * Turns a formula's text into an `Expression` in one pass from left to right, without a tree in
 * between: each step of the parser returns a closure that already holds its operands. Names and
 * functions are looked up while reading, so a wrong name fails here and not when a page is
 * painted. `compile` and `compileList` wrap only the finished formulas, not the parts inside them,
 * in an evaluation of the allowance.
 */
#include "common/report/expression.h"

#include <cctype>

#include "common/report/functions.h"
#include "common/report/names.h"

namespace vurevidi::paper {
namespace {

/// The binary operators, from the loosest binding to the tightest.
const std::vector<Strings> operatorLevels = {
    {"or"}, {"and"}, {"<=", ">=", "!=", "=", "<", ">"}, {"+", "-"}, {"*"}};

class Parser {
public:
    Parser(std::string_view formula, const Scope& scope)
        : formula_(formula), rest_(formula), scope_(&scope) {}

    Expressions whole() {
        Expressions all = list();
        if (!trimmed(rest_).empty()) fail();
        return all;
    }

    [[noreturn]] void fail() const { throw Error("算式「" + std::string(formula_) + "」有誤"); }

private:
    Expressions list() {
        Expressions all{operation(0)};
        while (take(",")) all.push_back(operation(0));
        return all;
    }

    // Reads one level of `operatorLevels`. The right side is read one level tighter, so equal
    // operators group from the left: 9 - 3 - 2 becomes (9 - 3) - 2, which is 4.
    Expression operation(std::size_t level) {
        if (level == operatorLevels.size()) return operand();
        Expression left = operation(level + 1);
        while (const std::string* symbol = takeOneOf(operatorLevels[level])) {
            left = call(*symbol, {left, operation(level + 1)}, *scope_);
        }
        return left;
    }

    Expression operand() {
        // Every recursion of the parser passes through here, so the count bounds the stack; a long
        // chain such as a + b + c does not add to it.
        const Nesting nesting(*scope_);
        if (take("-")) return call("-", {constant(0), operand()}, *scope_);
        if (take("'")) return quotedText();
        if (take("(")) {
            Expression inner = operation(0);
            if (!take(")")) fail();
            return inner;
        }
        const std::string word = takeWord();
        if (std::isdigit(static_cast<unsigned char>(word[0]))) {
            const auto number = Decimal::parse(word);
            if (!number) fail();
            return constant(*number);
        }
        // `arguments` puts `scope_` back before it returns, so `call` gets the outer scope
        // whichever of its arguments is evaluated first.
        return take("(") ? call(word, arguments(addsUpEntries(word)), *scope_) : lookUp(word, *scope_);
    }

    Expressions arguments(bool overEntries) {
        if (take(")")) return {};
        const Scope* outer = scope_;
        const Scope inner = overEntries ? outer->withLines() : *outer;
        scope_ = &inner;
        Expressions all = list();
        scope_ = outer;
        if (!take(")")) fail();
        return all;
    }

    // There is no escape: the text ends at the next quote, and '' is an empty text.
    Expression quotedText() {
        const std::size_t end = rest_.find('\'');
        if (end == rest_.npos) fail();
        const std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return constant(text);
    }

    std::string takeWord() {
        std::string word;
        for (; !rest_.empty() && isNameCharacter(rest_[0]); rest_.remove_prefix(1)) word += rest_[0];
        if (word.empty()) fail();
        return word;
    }

    // The first match wins, so `<=` has to stand before `<` in its level.
    const std::string* takeOneOf(const Strings& symbols) {
        for (const std::string& symbol : symbols) {
            if (take(symbol)) return &symbol;
        }
        return nullptr;
    }

    bool take(std::string_view symbol) {
        while (rest_.starts_with(' ') || rest_.starts_with('\n')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        const std::string_view after = rest_.substr(symbol.size());
        // Keeps `or` from being taken off the front of a name such as `order`.
        if (isNameCharacter(symbol[0]) && !after.empty() && isNameCharacter(after[0])) return false;
        rest_ = after;
        return true;
    }

    std::string_view formula_, rest_;
    const Scope* scope_;
};

/// A formula that is asked for from outside the formulas.
Expression evaluatedApart(const Expression& expression, const Scope& scope) {
    return {expression.type, [valueAt = expression.valueAt, allowance = scope.allowance](const Place& place) {
                const Allowance::Evaluation evaluation(*allowance, place);
                return valueAt(place);
            }};
}

}  // namespace

Nesting::Nesting(const Scope& scope) : depth_(scope.definitions->depth) {
    // Throwing before the count goes up keeps it right, since no destructor runs for an object
    // whose constructor threw.
    if (depth_ == deepest) throw Error("算式套疊超過 " + std::to_string(deepest) + " 層");
    ++depth_;
}

Expression compile(std::string_view formula, const Scope& scope) {
    Parser parser(formula, scope);
    const Expressions all = parser.whole();
    if (all.size() != 1) parser.fail();
    return evaluatedApart(all[0], scope);
}

Expressions compileList(std::string_view formulas, const Scope& scope) {
    Expressions all = Parser(formulas, scope).whole();
    for (Expression& expression : all) expression = evaluatedApart(expression, scope);
    return all;
}

Expression compileCondition(std::string_view formula, const Scope& scope) {
    return trimmed(formula).empty() ? Expression{} : compile(formula, scope);
}

}  // namespace vurevidi::paper
