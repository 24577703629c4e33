/*
 * Parses a text with formulas in braces once into slots, each with the fixed text before it, a
 * compiled formula and a format, and then works out the text for any place from them. Formats are
 * looked up while parsing, so an unknown name fails when the phrase is built and not when it is
 * printed. The total of a phrase is itself a written phrase, made from the slots that give
 * numbers.
 */
#include "common/report/phrase.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace vurevidi::paper {
namespace {

using Format = std::function<std::string(const Value&)>;

std::string shortDate(Date date, char separator) {
    std::string text = date.rocText();
    std::ranges::replace(text, '/', separator);
    // One leading zero at most is dropped: 099/05/01 becomes 99.05.01 with a dot as separator.
    return text.starts_with('0') ? text.substr(1) : text;
}

std::string withOwnDecimals(Decimal number) {
    const std::string digits = number.toString();
    const std::size_t point = digits.find('.');
    // For "12.50" the point is at 2 of 5 characters, which leaves 5 - 2 - 1 = 2 decimals.
    return number.grouped(point == digits.npos ? 0 : int(digits.size() - point - 1));
}

/// As `trimmed`, in the text's own memory.
std::string withoutEndSpaces(std::string text) {
    // In a text of blanks alone the search gives `npos`, and `npos + 1` is 0, so all of it is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string usual(const Value& value) {
    if (value.isNumber()) return withOwnDecimals(value.number());
    if (value.isDate()) return shortDate(value.date(), '/');
    return withoutEndSpaces(value.heldText()->utf8());
}

std::string yearAndMonth(const Value& value) {
    const Date date = value.date();
    return date.isEmpty() ? "" : std::to_string(date.rocYear()) + "年" + std::to_string(date.month()) + "月";
}

// The empty name is that of a slot without a format. Names that `placesOf` knows are not looked up
// here.
const std::map<std::string, Format> namedFormats = {
    {"", usual},
    {"b", [](const Value& value) { return value.isBlank() ? "" : usual(value); }},
    {"plain", [](const Value& value) { return trimmed(value.text().utf8()); }},
    {"roc", [](const Value& value) { return value.date().rocText(); }},
    {"dots", [](const Value& value) { return shortDate(value.date(), '.'); }},
    {"digits", [](const Value& value) { return value.date().rocDigits(); }},
    {"words", [](const Value& value) { return value.date().rocWords(); }},
    {"month", yearAndMonth},
};

/// The decimals of the formats n, n0 to n9, z and z0 to z9.
std::optional<int> placesOf(const std::string& format) {
    // "n2" gives 2 and "z" gives 0; "n12" gives nothing and is then refused by `formatNamed` as
    // unknown.
    if (!format.starts_with('n') && !format.starts_with('z')) return {};
    if (format.size() == 1) return 0;
    if (format.size() == 2 && std::isdigit(static_cast<unsigned char>(format[1]))) return format[1] - '0';
    return {};
}

Format formatNamed(const std::string& name) {
    if (const auto places = placesOf(name)) {
        return [places = *places, hidesZero = name[0] == 'z'](const Value& value) -> std::string {
            if (value.isText() && value.isBlank()) return "";
            const Decimal number = value.number().rounded(places);
            // Zero is judged after rounding, so z2 prints nothing for 0.004.
            return hidesZero && number.isZero() ? "" : number.grouped(places);
        };
    }
    const auto found = namedFormats.find(name);
    if (found == namedFormats.end()) throw Error("沒有這樣的格式「" + name + "」");
    return found->second;
}

bool hasWords(const std::string& text) {
    return std::ranges::any_of(text, isNameCharacter);
}

/// The formats that give a figure or a date, or nothing, but never a line break, whatever they are given.
bool keepsOnOneLine(const std::string& format) {
    static const std::set<std::string> ofDates = {"roc", "dots", "digits", "words", "month"};
    return placesOf(format) || ofDates.contains(format);
}

}  // namespace

Phrase::Phrase(std::string_view written, const Scope& scope) : allowance_(scope.allowance) {
    for (std::size_t open; (open = written.find('{')) != written.npos;) {
        // The first closing brace ends the slot, so a formula cannot contain one, even in quotes.
        const std::size_t close = written.find('}', open);
        if (close == written.npos) throw Error("「" + std::string(written) + "」缺少「}」");
        Slot slot{std::string(written.substr(0, open)),
                  std::string(written.substr(open + 1, close - open - 1))};
        // A colon starts the format only if no quote follows it. "單價:n2" splits into formula and
        // format, while 'a:b' in quotes stays whole.
        const std::size_t colon = slot.formula.find_last_of(":'");
        if (colon != written.npos && slot.formula[colon] == ':') {
            slot.formatName = trimmed(slot.formula.substr(colon + 1));
            slot.formula.resize(colon);
        }
        slot.expression = compile(slot.formula, scope);
        slot.format = formatNamed(slot.formatName);
        // A number format makes the slot a number whatever type its formula has, so `holdsOnly`
        // and `totalOf` count it as one.
        if (placesOf(slot.formatName)) slot.expression.type = Type::Number;
        slots_.push_back(std::move(slot));
        written.remove_prefix(close + 1);
    }
    ending_ = written;
    const auto hasBreak = [](const std::string& text) { return text.find('\n') != text.npos; };
    isOneLine_ = !slots_.empty() && !hasBreak(ending_) && std::ranges::all_of(slots_, [&](const Slot& slot) {
        return !hasBreak(slot.textBefore) && keepsOnOneLine(slot.formatName);
    });
}

std::string Phrase::textAt(const Place& place) const {
    // Must come before the allowance is used, which a phrase made by default does not have.
    if (isFixed()) return ending_;
    const Allowance::Evaluation evaluation(*allowance_, place);
    std::string text;
    for (const Slot& slot : slots_) {
        std::string formatted = slot.format(slot.expression.valueAt(place));
        // Taken now, because `formatted` may be moved from below.
        const std::size_t built = formatted.size();
        // A text of one formula alone is its formatted value.
        if (text.empty() && slot.textBefore.empty()) {
            text = std::move(formatted);
        } else {
            (text += slot.textBefore) += formatted;
        }
        // Charged after each slot, so that a text that grows too long is stopped on the way and
        // not only when it is complete.
        allowance_->charge("一格的文字", built, text.size());
    }
    return text += ending_;
}

bool Phrase::holdsOnly(Type type) const {
    return !isFixed() && !hasWords(ending_) && std::ranges::all_of(slots_, [type](const Slot& slot) {
        return slot.expression.type == type && !hasWords(slot.textBefore);
    });
}

std::string Phrase::totalOf(std::string_view written, const Scope& scope) {
    std::string total;
    // The loop refers to a member of the temporary phrase, which keeps the whole phrase alive
    // until the loop ends.
    for (const Slot& slot : Phrase(written, scope).slots_) {
        if (slot.expression.type != Type::Number) continue;
        const auto places = placesOf(slot.formatName);
        const std::string term =
            places ? "round(" + slot.formula + ", " + std::to_string(*places) + ")" : slot.formula;
        // "{單價 * 數量:n2}" becomes "{sum(round(單價 * 數量, 2)):n2}". Each further figure gets a line of
        // its own; fixed text and slots of other types are dropped.
        total += (total.empty() ? "{sum(" : "\n{sum(") + term + "):" + slot.formatName + "}";
    }
    if (total.empty()) throw Error("「" + std::string(written) + "」沒有可加總的數字");
    return total;
}

}  // namespace vurevidi::paper
