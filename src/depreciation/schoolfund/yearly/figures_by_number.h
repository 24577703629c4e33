#pragma once

#include <cstdint>
#include <map>

#include "common/value/decimal.h"
#include "common/value/text.h"

namespace vurevidi::schoolfund {

/// Figures gathered by property number, and read by catalogue code. Reading costs only the numbers under the
/// code, however many rows went into them.
class FiguresByNumber {
public:
    struct Figures {
        std::int64_t count = 0;
        Decimal cost, bookValue;

        void add(const Figures& more) {
            count += more.count;
            cost += more.cost;
            bookValue += more.bookValue;
        }
    };

    void add(const Text& number, const Figures& figures) { byNumber_[number.trimmed()].add(figures); }

    /// The sums of all numbers that begin with the code.
    Figures under(const Text& code) const {
        Figures sum;
        auto entry = byNumber_.lower_bound(code);
        for (; entry != byNumber_.end() && entry->first.beginsWith(code); ++entry) sum.add(entry->second);
        return sum;
    }

    auto begin() const { return byNumber_.begin(); }
    auto end() const { return byNumber_.end(); }

private:
    std::map<Text, Figures> byNumber_;
};

}  // namespace vurevidi::schoolfund
