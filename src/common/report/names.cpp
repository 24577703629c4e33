/*
 * Resolves a name in a formula to an `Expression`: a type known at once and a function that gives
 * the value at a `Place`. `lookUp` asks the layout's definitions first, then what the report
 * supplies, then the optional names, and throws if none knows it. An empty `Found` means "not
 * here, try the next". Expressions for fields refer to the row sets of the `Source`, which must
 * outlive them.
 */
#include "common/report/names.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "common/table/files.h"

namespace vurevidi::paper {
namespace {

using Found = std::optional<Expression>;

// Stands in where there is no row, with the type that the field would have: a date for 'D', 0 for
// numbers and 'L'.
Value blankOf(const FieldSpec& field) {
    if (field.type == 'D') return Date();
    return field.isNumber() || field.type == 'L' ? Value(0) : Value();
}

/// `position` finds the row of `rows` that belongs to a place.
template <class Position>
Found fieldOf(const RowSet& rows, std::string_view name, Position position) {
    const auto field = findField(rows.fields(), name);
    if (!field) return {};
    const Value blank = blankOf(rows.fields()[*field]);
    // The column is found once, now, and only the row at each place. The type comes from the
    // blank, so it is known even for an empty table. A row past the end, such as 3 of 3, gives the
    // blank.
    return Expression{constant(blank).type, [&rows, field = *field, blank, position](const Place& place) {
                          const std::size_t row = position(place);
                          return row < rows.size() ? rows.at(row, field) : blank;
                      }};
}

Found rowField(std::string_view name, const Source& source) {
    return fieldOf(source.report().rows, name, [](const Place& place) { return place.row; });
}

Found lineField(std::string_view name, const Source& source) {
    return fieldOf(source.report().lines, name, [&source](const Place& place) {
        // A place without an entry has no line to ask for and is passed on as `nowhere`.
        return place.entry == nowhere ? nowhere : source.lineOf(place.entry);
    });
}

template <class Item>
const Item* named(const std::map<std::string, Item>& items, const std::string& name) {
    // An exact match wins over one that is equal only when folded; among several of those, the
    // first in the map's order is taken.
    if (const auto exact = items.find(name); exact != items.end()) return &exact->second;
    for (const auto& [key, item] : items) {
        if (folded(key) == folded(name)) return &item;
    }
    return nullptr;
}

Found variable(const std::string& name, const Source& source) {
    const Value* value = named(source.report().variables, name);
    return value ? Found(constant(*value)) : Found();
}

Found counter(const std::string& name) {
    static const std::map<std::string, Value (*)(const Place&)> counters = {
        {"page",
         [](const Place& at) -> Value {
             // The reading is noted so that `remembered` can tell which values depend on the page
             // number.
             notePageNumberRead();
             return at.numbers.page;
         }},
        {"pages", [](const Place& at) -> Value { return at.numbers.pages; }},
        {"group_page", [](const Place& at) -> Value { return at.numbers.groupPage; }},
        {"group_pages", [](const Place& at) -> Value { return at.numbers.groupPages; }},
        {"row", [](const Place& at) -> Value { return at.row == nowhere ? 0 : at.row + 1; }},
        {"item",
         [](const Place& at) -> Value { return at.entry == nowhere ? 0 : at.entry - at.group.first + 1; }},
    };
    // Unlike variables and records, counters are matched exactly as written.
    const auto found = counters.find(name);
    return found == counters.end() ? Found() : Expression{Type::Number, found->second};
}

Found qualified(const std::string& owner, const std::string& name, const Source& source) {
    // "row" and "var" are taken before the records, so a record of either name cannot be reached
    // this way. "row.x" also reaches a row's field that a line's field of the same name hides.
    if (owner == "row") return rowField(name, source);
    if (owner == "var") return variable(name, source);
    const RowSet* record = named(source.report().records, owner);
    // A record is read from its first row, and an empty one gives blanks.
    return record ? fieldOf(*record, name, [](const Place&) { return std::size_t(0); }) : Found();
}

Found supplied(const std::string& name, const Scope& scope) {
    const Source& source = *scope.source;
    // Split at the first dot: "a.b.c" asks "a" for "b.c". A name with a dot is not looked for
    // anywhere else.
    if (const std::size_t dot = name.find('.'); dot != name.npos) {
        return qualified(name.substr(0, dot), name.substr(dot + 1), source);
    }
    // The nearest wins: a line's field hides a row's field, which hides a variable, which hides a
    // counter. A field called "page" therefore replaces the page number.
    Found found = scope.seesLines && source.hasLines() ? lineField(name, source) : Found();
    if (!found) found = rowField(name, source);
    if (!found) found = variable(name, source);
    return found ? found : counter(name);
}

/// A definition that a formula uses several times, or that others build on, is worked out once at each place.
/// It is shared, not copied, by the formulas that use it; each evaluation slot remembers its own.
Expression remembered(Expression expression) {
    struct Last {
        std::optional<Place> place;
        Value value;
        /// Whether working it out read the page number, which a later use then reads too.
        bool readsPage = false;
    };
    // Taken before the expression is moved from.
    const Type type = expression.type;
    return {type, [shared = std::make_shared<const Expression>(std::move(expression)),
                   slots = std::make_shared<PerSlot<Last>>()](const Place& place) {
                Last& last = **slots;
                // The place is empty at first, so the first use always works the value out.
                if (last.place != place) {
                    const std::size_t readsBefore = pageNumberReads();
                    // Worked out before anything is stored: if it throws, the old place and value
                    // still belong together.
                    Value value = shared->valueAt(place);
                    last.place = place;
                    last.value = std::move(value);
                    last.readsPage = pageNumberReads() != readsBefore;
                } else if (last.readsPage) {
                    // Repeats the note that working out the value made; without it, a formula
                    // served from memory would seem not to depend on the page.
                    notePageNumberRead();
                }
                return last.value;
            }};
}

/// A definition is compiled for the lines' reach or the rows', wherever it is used.
std::optional<Expression> defined(const std::string& name, const Scope& scope) {
    Definitions& definitions = *scope.definitions;
    const auto written = definitions.written.find(name);
    // Within its own text a definition's name means what the report supplies, so "amount" may be
    // defined as twice "amount".
    if (written == definitions.written.end() || name == scope.defining) return {};
    const Definitions::Key key{name, scope.seesLines};
    if (const auto compiled = definitions.compiled.find(key); compiled != definitions.compiled.end()) {
        return compiled->second;
    }
    // Catches circles through others: while "a" is compiled it uses "b", and "b" uses "a", whose
    // key is still in the set.
    if (!definitions.compiling.insert(key).second) throw Error("定義「" + name + "」經由其他定義引用了自己");
    const Nesting nesting(scope);
    Scope inner = scope;
    inner.defining = name;
    Expression expression;
    try {
        expression = compile(written->second, inner);
    } catch (...) {
        // Otherwise a second use after a failure would be reported as a circle instead of the real
        // error.
        definitions.compiling.erase(key);
        throw;
    }
    definitions.compiling.erase(key);
    // Copies of the stored expression share one memory, so uses in several bands at the same place
    // can share the work.
    return definitions.compiled[key] = remembered(std::move(expression));
}

}  // namespace

Expression constant(Value value) {
    const Type type = value.isNumber() ? Type::Number : value.isDate() ? Type::Date : Type::Text;
    return {type, [value](const Place&) { return value; }};
}

Expression lookUp(const std::string& name, const Scope& scope) {
    if (const auto definition = defined(name, scope)) return *definition;
    if (const Found found = supplied(name, scope)) return *found;
    // Reached only when nothing supplies the name; an optional name then reads as blank.
    if (std::ranges::count(scope.optional, name)) return constant({});
    throw Error("找不到欄位或變數「" + name + "」");
}

}  // namespace vurevidi::paper
