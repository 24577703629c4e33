/*
 * Binds a function's name to its arguments and returns an `Expression` that computes the value at
 * a place. Ordinary functions, the parser's operators among them, come from one table and get
 * their arguments as finished values. `count`, `last` and the sums need the place's group or other
 * entries instead, so `call` handles them before it looks at the table. Copies of a sum's
 * expression share one pass over the source's entries, kept as running totals.
 */
#include "common/report/functions.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace vurevidi::paper {
namespace {

using Values = std::span<const Value>;

// One date makes both sides be read as dates, or else one number makes both be read as numbers;
// only two values that are neither are compared as trimmed texts.
std::strong_ordering order(Values v) {
    if (v[0].isDate() || v[1].isDate()) return v[0].date() <=> v[1].date();
    if (v[0].isNumber() || v[1].isNumber()) return v[0].number() <=> v[1].number();
    return v[0].text().trimmed() <=> v[1].text().trimmed();
}

// A negative count becomes 0 instead of wrapping round to a huge unsigned number.
std::size_t countOf(const Value& value) {
    return std::size_t(std::max<std::int64_t>(0, value.as<std::int64_t>()));
}

Value plus(Values v) {
    if (v[0].isText() && v[1].isText()) return v[0].text() + v[1].text();
    return v[0].number() + v[1].number();
}

/// Places to round to: negative ones round to tens, hundreds and so on, as far as a number has digits.
int placesOf(const Value& written) {
    const Decimal places = written.number();
    if (places.abs() > Decimal(Decimal::mostDigits)) {
        throw Error("小數位數「" + places.toString() + "」應在 -" + std::to_string(Decimal::mostDigits) +
                    " 到 " + std::to_string(Decimal::mostDigits) + " 之間");
    }
    return int(places.toInt());
}

Value quotient(Values v) {
    const int places = placesOf(v[2]);
    // A zero divisor gives 0 rather than an error. Otherwise div(1, 8, 2) rounds 0.125 to 0.13,
    // and div(-1, 8, 2) gives -0.13.
    if (v[1].number().isZero()) return 0;
    return divide(v[0].number(), v[1].number(), places, Rounding::HalfAwayFromZero);
}

Value joined(Values v) {
    Text all;
    for (const Value& part : v.subspan(1)) {
        // Blank parts take no separator with them: join('-', 'a', '', 'b') gives a-b.
        if (!part.isBlank()) all += (all.size() ? v[0].text() : Text()) + part.text().trimmed();
    }
    return all;
}

/// The length is known before the text is built, which could otherwise take far more than a cell may hold.
Value exchanged(Values v) {
    const Text &text = v[0].text(), &what = v[1].text(), &with = v[2].text();
    // A shorter replacement cannot lengthen the text, and the unsigned difference would wrap.
    // Replacing size 1 by size 4 at 3 places in a text of size 10 gives 10 + 3 * 3 = 19.
    if (with.size() > what.size())
        Allowance::holdLength("函數「replace」的結果",
                              text.size() + text.count(what) * (with.size() - what.size()));
    return text.replaced(what, with);
}

Value serialRange(Values v) {
    static const Text tilde = "～";
    const Text first = v[0].text().trimmed();
    return v[1].isBlank() || order(v) == 0 ? first : first + tilde + v[1].text().trimmed();
}

Value firstFilled(Values v) {
    const auto filled = std::ranges::find_if_not(v, &Value::isBlank);
    // When nothing is filled, the last argument is returned as it is, so a closing 0 stays 0.
    return filled == v.end() ? v.back() : *filled;
}

Value picked(Values v) {
    const std::size_t choice = countOf(v[0]);
    // `v[0]` is the choice itself, so choices count from 1: pick(2, 'a', 'b') gives b. Anything
    // out of range gives a blank.
    return choice >= 1 && choice < v.size() ? v[choice] : Value();
}

Value mapped(Values v) {
    // Keys stand at odd positions, each followed by its result, and the first match wins. With an
    // even number of values the last one is the default: map(x, 'a', 1, 0) gives 0 for an
    // unmatched x.
    for (std::size_t key = 1; key + 1 < v.size(); key += 2) {
        const Value pair[] = {v[0], v[key]};
        if (order(pair) == 0) return v[key + 1];
    }
    return v.size() % 2 == 0 ? v.back() : Value();
}

struct Function {
    std::size_t fewest, most;
    /// Nothing when the arguments decide.
    std::optional<Type> type;
    Value (*apply)(Values);
    /// The first argument whose type the result may have.
    std::size_t typedFrom = 0;
};

constexpr std::size_t many = 99;

// `call` checks the number of arguments, so the entries index them without checks of their own.
// Truth is a number here, and `and`, `or` and `if` get their arguments already evaluated. `mid`
// counts its start from 1: mid(t, 3, 2) skips two characters.
const std::map<std::string, Function> functions = {
    {"or", {2, 2, Type::Number, [](Values v) -> Value { return !v[0].isBlank() || !v[1].isBlank(); }}},
    {"and", {2, 2, Type::Number, [](Values v) -> Value { return !v[0].isBlank() && !v[1].isBlank(); }}},
    {"not", {1, 1, Type::Number, [](Values v) -> Value { return v[0].isBlank(); }}},
    {"=", {2, 2, Type::Number, [](Values v) -> Value { return order(v) == 0; }}},
    {"!=", {2, 2, Type::Number, [](Values v) -> Value { return order(v) != 0; }}},
    {"<", {2, 2, Type::Number, [](Values v) -> Value { return order(v) < 0; }}},
    {"<=", {2, 2, Type::Number, [](Values v) -> Value { return order(v) <= 0; }}},
    {">", {2, 2, Type::Number, [](Values v) -> Value { return order(v) > 0; }}},
    {">=", {2, 2, Type::Number, [](Values v) -> Value { return order(v) >= 0; }}},
    {"+", {2, 2, {}, plus}},
    {"-", {2, 2, Type::Number, [](Values v) -> Value { return v[0].number() - v[1].number(); }}},
    {"*", {2, 2, Type::Number, [](Values v) -> Value { return v[0].number() * v[1].number(); }}},
    {"div", {3, 3, Type::Number, quotient}},
    {"abs", {1, 1, Type::Number, [](Values v) -> Value { return v[0].number().abs(); }}},
    {"round", {2, 2, Type::Number, [](Values v) -> Value { return v[0].number().rounded(placesOf(v[1])); }}},
    {"number", {1, 1, Type::Number, [](Values v) -> Value { return v[0].number(); }}},
    {"if", {3, 3, {}, [](Values v) { return v[0].isBlank() ? v[2] : v[1]; }, 1}},
    {"pick", {2, many, {}, picked, 1}},
    {"map", {3, many, Type::Text, mapped}},
    {"first", {2, many, {}, firstFilled}},
    {"join", {2, many, Type::Text, joined}},
    {"range", {2, 2, Type::Text, serialRange}},
    {"compact", {1, 1, Type::Text, [](Values v) -> Value { return v[0].text().replaced(" ", ""); }}},
    {"replace", {3, 3, Type::Text, exchanged}},
    {"left", {2, 2, Type::Text, [](Values v) -> Value { return v[0].text().characters(0, countOf(v[1])); }}},
    {"mid",
     {3, 3, Type::Text,
      [](Values v) -> Value { return v[0].text().characters(countOf(v[1].number() - 1), countOf(v[2])); }}},
    {"ending", {2, 2, Type::Text, [](Values v) -> Value { return v[0].text().endingIn(v[1].text()); }}},
    {"begins", {2, 2, Type::Number, [](Values v) -> Value { return v[0].text().beginsWith(v[1].text()); }}},
    {"year", {1, 1, Type::Number, [](Values v) -> Value { return v[0].date().rocYear(); }}},
    {"month", {1, 1, Type::Number, [](Values v) -> Value { return v[0].date().month(); }}},
    {"day", {1, 1, Type::Number, [](Values v) -> Value { return v[0].date().day(); }}},
};

/// A choice between a figure and '' is a figure.
Type resultType(const Function& function, const Expressions& arguments) {
    if (function.type) return *function.type;
    // For `if` the search starts after the condition, so if(n > 0, '', '') is a text although its
    // condition is a number.
    for (const Expression& argument : std::span(arguments).subspan(function.typedFrom)) {
        if (argument.type != Type::Text) return argument.type;
    }
    return Type::Text;
}

/// The sum of a term over any range of entries, each in constant time after one pass.
class Sums {
public:
    Sums(Expression term, const Scope& scope)
        : term_(std::move(term)), source_(*scope.source), allowance_(scope.allowance) {}

    /// Adds up the table once, whichever thread asks first.
    Decimal over(Range entries) {
        // Should `addUp` throw, the flag stays unset and the next caller tries again.
        std::call_once(added_, [this] { addUp(); });
        // `before_[i]` is the sum of the entries before `i`: the terms 5, 3, 4 give 0, 5, 8, 12,
        // and the range from 1 to 3 gives 12 - 5 = 7.
        return before_[entries.end] - before_[entries.first];
    }

private:
    void addUp() {
        const Range all = source_.entriesOf(source_.allRows());
        std::vector<Decimal> before(all.size() + 1);
        for (std::size_t entry = 0; entry < all.end; ++entry) {
            const Allowance::Apart apart(*allowance_);
            // The term gets the range of the whole table, not the asking group's, because one set
            // of sums serves different groups.
            before[entry + 1] = before[entry] + term_.valueAt(source_.placeOfEntry(entry, all)).number();
        }
        before_ = std::move(before);
    }

    Expression term_;
    const Source& source_;
    std::shared_ptr<Allowance> allowance_;
    std::vector<Decimal> before_;
    std::once_flag added_;
};

using Reach = Range (*)(const Place&, const Source&);

const std::map<std::string, Reach> sumReaches = {
    {"sum", [](const Place& at, const Source&) { return at.group; }},
    {"total", [](const Place&, const Source& source) { return source.entriesOf(source.allRows()); }},
    {"running",
     [](const Place& at, const Source&) {
         // The end is exclusive: in a group starting at 4, entry 5 gives the range 4 to 6, that is
         // entries 4 and 5.
         return at.entry == nowhere ? Range{} : Range{at.group.first, at.entry + 1};
     }},
};

Expression atLastEntry(const Expression& term, const Source& source) {
    return {term.type, [term, &source](const Place& place) {
                if (place.group.size() == 0) return Value();
                return term.valueAt(source.placeOfEntry(place.group.end - 1, place.group));
            }};
}

}  // namespace

bool addsUpEntries(const std::string& name) {
    return sumReaches.contains(name);
}

Expression call(const std::string& name, const Expressions& arguments, const Scope& scope) {
    const Source& source = *scope.source;
    // A wrong number of arguments to `count`, `last` or a sum falls through to the table, which
    // lacks them, and is reported as an unknown function.
    if (name == "count" && arguments.empty()) {
        return {Type::Number, [](const Place& place) -> Value { return place.group.size(); }};
    }
    if (name == "last" && arguments.size() == 1) return atLastEntry(arguments[0], source);
    if (addsUpEntries(name) && arguments.size() == 1) {
        const auto sums = std::make_shared<Sums>(arguments[0], scope);
        return {Type::Number, [sums, reach = sumReaches.at(name), &source](const Place& place) -> Value {
                    return sums->over(reach(place, source));
                }};
    }
    const auto found = functions.find(name);
    if (found == functions.end()) throw Error("沒有這樣的函數「" + name + "」");
    const Function& function = found->second;
    if (arguments.size() < function.fewest || arguments.size() > function.most) {
        throw Error("函數「" + name + "」的引數個數不對");
    }
    // Shared, so that a formula of many terms is copied in constant time as it is compiled.
    return {resultType(function, arguments),
            [apply = function.apply, arguments = std::make_shared<const Expressions>(arguments),
             allowance = scope.allowance, what = "函數「" + name + "」的結果"](const Place& place) {
                std::vector<Value> values;
                values.reserve(arguments->size());
                // Every argument is evaluated, even the branch that `if` drops, so a failure there
                // fails the whole call.
                for (const Expression& argument : *arguments) values.push_back(argument.valueAt(place));
                Value value = apply(values);
                allowance->charge(what, value.isText() ? value.text().size() : 0);
                return value;
            }};
}

}  // namespace vurevidi::paper
